#include "controls/windowroutines.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QVariant>
#include <QWidget>

namespace {
constexpr const char *BorderStyleProperty = "kinetraBorderStyle";
constexpr const char *FrameCentringName = "kinetraFrameCentring";
constexpr const char *FocusShownName = "kinetraFocusShown";
} // namespace

void SetBorderStyle(QWidget *form, BorderStyle style)
{
    if (form)
        form->setProperty(BorderStyleProperty, static_cast<int>(style));
}

BorderStyle GetBorderStyle(const QWidget *form)
{
    const QVariant v = form ? form->property(BorderStyleProperty) : QVariant();
    return v.isValid() ? static_cast<BorderStyle>(v.toInt()) : BorderStyle::Sizable;
}

namespace {
// The window manager's frame is known only once a form is mapped. Until then a form is
// placed as if it had the frame last seen on any form, so that mostly nothing moves
// once its own frame is known.
QMargins &lastFrameMargins()
{
    static QMargins margins;
    return margins;
}

QMargins frameMargins(const QWidget *form)
{
    const QRect outer = form->frameGeometry();
    const QRect inner = form->geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

// The screen a form is centred on: where it already stands once it is shown; before
// that, the screen of the program's active window, else the one under the pointer,
// so that a form opens where the user is looking (two monitors side by side).
const QScreen *screenFor(const QWidget *form)
{
    const QScreen *screen = nullptr;
    if (form->isVisible()) {
        screen = QGuiApplication::screenAt(form->frameGeometry().center());
    } else if (const QWidget *active = QApplication::activeWindow(); active && active != form) {
        screen = QGuiApplication::screenAt(active->frameGeometry().center());
    } else {
        screen = QGuiApplication::screenAt(QCursor::pos());
    }
    if (!screen)
        screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
    return screen;
}

void centreOuterFrame(QWidget *form, QSize outer)
{
    const QScreen *screen = screenFor(form);
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // A top-level window's position is that of its frame.
    form->move(area.x() + (area.width() - outer.width()) / 2,
               area.y() + (area.height() - outer.height()) / 2);
}

// Centres the form once more when it is first placed on the screen with its frame known
// (moved by the window manager, or restored after a minimised start).
class FrameCentring final : public QObject
{
public:
    explicit FrameCentring(QWidget *form) : QObject(form)
    {
        setObjectName(QString::fromLatin1(FrameCentringName));
        form->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *form = qobject_cast<QWidget *>(watched);
        // A window that may be sized opens no larger than its screen leaves room for, also
        // where the platform knows the frame as the window shows.
        const bool sizable = form && form->minimumSize() != form->maximumSize();
        // A move of a minimised window would bring it back on some window managers.
        const bool placed = event->type() == QEvent::Move || event->type() == QEvent::WindowStateChange ||
                            (sizable && event->type() == QEvent::Show);
        if (form && placed && form->isVisible() &&
            !(form->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))) {
            const QMargins frame = frameMargins(form);
            if (!frame.isNull()) {
                form->removeEventFilter(this);
                deleteLater();
                if (event->type() != QEvent::Show)
                    lastFrameMargins() = frame;
                if (sizable)
                    form->resize(form->size().boundedTo(ScreenRoom(form)));
                centreOuterFrame(form, form->frameGeometry().size());
            }
        }
        return false;
    }
};

// The styles draw the focus frame only once the keyboard has moved the focus in a window,
// and every show starts without it. A form is worked from the keyboard: its focus shows
// from the moment it opens.
class FocusShown final : public QObject
{
public:
    explicit FocusShown(QWidget *form) : QObject(form)
    {
        setObjectName(QString::fromLatin1(FocusShownName));
        form->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *form = qobject_cast<QWidget *>(watched))
                form->setAttribute(Qt::WA_KeyboardFocusChange);
        return false;
    }
};
} // namespace

void CenterForm(QWidget *form)
{
    if (!form)
        return;
    if (!form->findChild<QObject *>(QString::fromLatin1(FocusShownName), Qt::FindDirectChildrenOnly))
        new FocusShown(form);
    if (form->isVisible() && !frameMargins(form).isNull()) {
        centreOuterFrame(form, form->frameGeometry().size());
        return;
    }
    const bool framed = !(form->windowFlags() & Qt::FramelessWindowHint);
    centreOuterFrame(form, framed ? form->size().grownBy(lastFrameMargins()) : form->size());
    if (framed &&
        !form->findChild<QObject *>(QString::fromLatin1(FrameCentringName), Qt::FindDirectChildrenOnly))
        new FrameCentring(form);
}

QSize ScreenRoom(const QWidget *form)
{
    const QScreen *screen = form ? screenFor(form) : QGuiApplication::primaryScreen();
    if (!screen)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QMargins frame = form && form->isVisible() ? frameMargins(form) : lastFrameMargins();
    return screen->availableGeometry().size().shrunkBy(frame);
}

void DialogLook(QWidget *form)
{
    if (!form || GetBorderStyle(form) != BorderStyle::FixedDouble)
        return;
    QPalette p = form->palette();
    p.setColor(QPalette::Window, p.color(QPalette::Button));
    form->setPalette(p);
    form->setAutoFillBackground(true);
    // The trimmed window menu: no size, minimise or maximise. A form that chose its
    // own title-bar buttons (no control box) keeps that choice.
    const Qt::WindowFlags current = form->windowFlags();
    Qt::WindowFlags flags = current & Qt::WindowType_Mask;
    if (current & Qt::CustomizeWindowHint)
        flags |= current & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    else
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
    const bool wasVisible = form->isVisible();
    form->setWindowFlags(flags);
    form->setFixedSize(form->size());
    if (wasVisible)
        form->show();
}

void Attach3D(WindowHandle) {}

void Detach3D(WindowHandle) {}
