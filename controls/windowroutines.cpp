#include "controls/windowroutines.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>

namespace {
constexpr const char *BorderStyleProperty = "kinetraBorderStyle";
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

void CenterForm(QWidget *form)
{
    if (!form)
        return;
    const QScreen *screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize size = form->frameGeometry().size();
    form->move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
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
