#include "forms/formparts.h"

#include "controls/check3d.h"
#include "controls/numericfield.h"
#include "controls/spinbutton.h"
#include "shell/translation.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLayout>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <algorithm>

namespace {
template <typename Control> Control *placed(Control *control, const QString &name, QRect where)
{
    control->setObjectName(name);
    control->setGeometry(where);
    return control;
}
// The text as drawn: an access key's '&' is not shown, "&&" shows one.
QString shownText(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}

int widestLine(const QFontMetrics &fm, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(u'\n'))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

// How many rows taller a one-line label of `high` rows must be for the ink of its text to
// stay inside, placed as the label's vertical alignment places it (a fallback font's
// glyphs, Japanese or Chinese, may reach beyond the first font's ascent and descent).
int inkShortfall(const QLabel *label, int high, const QString &text)
{
    const QFontMetrics fm = label->fontMetrics();
    const QRect ink = fm.tightBoundingRect(text);
    const Qt::Alignment v = label->alignment() & Qt::AlignVertical_Mask;
    for (int extra = 0; extra < fm.height(); ++extra) {
        const int h = high + extra;
        int baseline = (h - fm.height()) / 2 + fm.ascent();
        if (v & Qt::AlignTop)
            baseline = fm.ascent();
        else if (v & Qt::AlignBottom)
            baseline = h - fm.descent();
        if (baseline + ink.top() >= 0 && baseline + ink.bottom() <= h - 1)
            return extra;
    }
    return fm.height();
}

// How much wider and taller a control must be for its caption to show whole.
QSize captionShortfall(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w)) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return {};
        if (label->wordWrap())
            return {0, std::max(0, label->heightForWidth(label->width()) - label->height())};
        QString text = label->text();
        if (label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
            QTextDocument doc;
            doc.setDefaultFont(label->font());
            doc.setHtml(text);
            text = doc.toPlainText();
        }
        if (label->buddy())
            text = shownText(text);
        const int margin = label->margin();
        const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        const QFontMetrics fm = label->fontMetrics();
        const int lines = int(text.count(u'\n')) + 1;
        const int taller = lines == 1 ? inkShortfall(label, room.height(), text)
                                      : std::max(0, lines * fm.lineSpacing() - room.height());
        return {std::max(0, widestLine(fm, text) - room.width()), taller};
    }
    if (auto *button = qobject_cast<const QAbstractButton *>(w)) {
        if (button->text().isEmpty())
            return {};
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = button->text();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        int wide = widestLine(button->fontMetrics(), shownText(button->text()));
        if (auto *push = qobject_cast<const QPushButton *>(button)) {
            if (push->isDefault())
                opt.features |= QStyleOptionButton::DefaultButton;
            if (push->autoDefault())
                opt.features |= QStyleOptionButton::AutoDefaultButton;
            if (push->menu()) {
                opt.features |= QStyleOptionButton::HasMenu;
                wide += push->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, push);
            }
        } else if (qobject_cast<const QRadioButton *>(button)) {
            contents = QStyle::SE_RadioButtonContents;
        } else if (qobject_cast<const QCheckBox *>(button)) {
            contents = QStyle::SE_CheckBoxContents;
        } else {
            return {};
        }
        const QRect room = button->style()->subElementRect(contents, &opt, button);
        return {std::max(0, wide - room.width()),
                std::max(0, button->fontMetrics().height() - room.height())};
    }
    if (auto *combo = qobject_cast<const QComboBox *>(w)) {
        // Its widest choice shows whole.
        const QSize hint = combo->sizeHint();
        return {std::max(0, hint.width() - combo->width()), std::max(0, hint.height() - combo->height())};
    }
    if (auto *check = qobject_cast<const Check3D *>(w)) {
        if (check->caption().isEmpty())
            return {};
        // The box keeps its width; the caption's room is the rest.
        const QSize hint = check->sizeHint();
        return {std::max(0, hint.width() - check->width()), 0};
    }
    return {};
}

bool placedByHand(const QWidget *w)
{
    if (w->isWindow())
        return false;
    const QLayout *layout = w->parentWidget() ? w->parentWidget()->layout() : nullptr;
    return !layout || layout->indexOf(const_cast<QWidget *>(w)) < 0;
}

QList<QWidget *> placedChildren(QWidget *parent)
{
    QList<QWidget *> children;
    for (QObject *o : parent->children())
        if (auto *w = qobject_cast<QWidget *>(o); w && placedByHand(w))
            children << w;
    return children;
}

// How far the shown controls reach: their right and bottom edges furthest out.
QSize childrenExtent(QWidget *parent)
{
    QSize extent;
    for (const QWidget *c : placedChildren(parent))
        if (!c->isHidden())
            extent = extent.expandedTo({c->geometry().right() + 1, c->geometry().bottom() + 1});
    return extent;
}

void growForm(QWidget *form, QSize by)
{
    const QSize size = form->size() + by;
    if (form->minimumSize() == form->maximumSize())
        form->setFixedSize(size);
    else
        form->resize(size);
}

// Makes w wider by dx and taller by dy: the controls beside it (from its old right edge on)
// and below it (from its old bottom edge on) move along; the parent grows when its
// controls come closer to its edge than they were.
void grow(QWidget *w, int dx, int dy)
{
    if (dx <= 0 && dy <= 0)
        return;
    if (w->isWindow()) {
        growForm(w, {dx, dy});
        return;
    }
    QWidget *parent = w->parentWidget();
    // The room between the controls and the parent's right and bottom edges, kept.
    const QSize margin = parent->size() - childrenExtent(parent);
    const QRect old = w->geometry();
    for (QWidget *sibling : placedChildren(parent)) {
        if (sibling == w)
            continue;
        const QRect r = sibling->geometry();
        sibling->move(r.x() + (dx > 0 && r.x() > old.right() ? dx : 0),
                      r.y() + (dy > 0 && r.y() > old.bottom() ? dy : 0));
    }
    w->resize(old.width() + std::max(dx, 0), old.height() + std::max(dy, 0));
    const QSize needed = childrenExtent(parent) + margin - parent->size();
    grow(parent, needed.width(), needed.height());
}

void fitCaptions(QWidget *parent)
{
    for (QWidget *w : placedChildren(parent)) {
        if (w->isHidden())
            continue;
        fitCaptions(w);
        const QSize shortfall = captionShortfall(w);
        grow(w, shortfall.width(), shortfall.height());
    }
}

void mirror(QWidget *parent)
{
    for (QWidget *w : placedChildren(parent)) {
        w->move(parent->width() - w->x() - w->width(), w->y());
        mirror(w);
    }
}

} // namespace

void FitToCaption(QWidget *control)
{
    if (!Translated() || !control)
        return;
    control->ensurePolished();
    const QSize shortfall = captionShortfall(control);
    grow(control, shortfall.width(), shortfall.height());
}

void HoldInk(QLabel *label)
{
    if (!Translated() || !label || label->wordWrap())
        return;
    label->setMinimumHeight(0);
    // Measured against the font's own height, the least room a layout gives the line.
    const int extra = inkShortfall(label, label->fontMetrics().height(), label->text());
    label->setMinimumHeight(extra > 0 ? label->sizeHint().height() + extra : 0);
}

void ArrangeForLanguage(QWidget *form)
{
    if (!Translated() || !form)
        return;
    // Each control as the style shows it (also while the form itself is being polished,
    // which polishes its controls only afterwards).
    form->ensurePolished();
    for (QWidget *w : form->findChildren<QWidget *>())
        w->ensurePolished();
    fitCaptions(form);
    if (form->layoutDirection() == Qt::RightToLeft)
        mirror(form);
}

QFont FormFont(const char *family, double points)
{
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(points);
    return f;
}

QPixmap LoadPicture(const QString &path)
{
    // Recognising a format asks every image plugin in turn, loading each with its libraries
    // (some milliseconds and a MiB that stay for good); the program's pictures are PNG.
    if (!QFile::exists(path))
        return QPixmap();
    QImageReader png(path, "png");
    png.setAutoDetectImageFormat(false);
    QImage image = png.read();
    if (image.isNull())
        image = QImage(path);
    return QPixmap::fromImage(std::move(image));
}

void PaintFormGrey(QWidget *form)
{
    QPalette pal = form->palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    form->setPalette(pal);
    form->setAutoFillBackground(true);
}

QLabel *MakeLabel(QWidget *parent, const QString &name, const QString &caption, QRect where,
                  const QFont &font)
{
    auto *l = placed(new QLabel(caption, parent), name, where);
    l->setFont(font);
    return l;
}

QLabel *MakePicture(QWidget *parent, const QString &name, QRect where, const QString &resource)
{
    auto *p = placed(new QLabel(parent), name, where);
    p->setScaledContents(true);
    if (!resource.isEmpty())
        p->setPixmap(LoadPicture(resource));
    return p;
}

QPushButton *MakeButton(QWidget *parent, const QString &name, const QString &caption, QRect where)
{
    auto *b = placed(new QPushButton(caption, parent), name, where);
    b->setFont(FormFont("Arial", 9.75));
    return b;
}

QPushButton *MakeNonDefaultButton(QWidget *parent, const QString &name, const QString &caption, QRect where)
{
    QPushButton *b = MakeButton(parent, name, caption, where);
    b->setAutoDefault(false);
    return b;
}

NumericField *MakeField(QWidget *parent, const QString &name, QRect where)
{
    auto *f = placed(new NumericField(parent), name, where);
    f->setFont(FormFont("Arial", 12));
    return f;
}

SpinButton *MakeSpin(QWidget *parent, const QString &name, QRect where, int spinRate)
{
    auto *s = placed(new SpinButton(parent), name, where);
    s->setSpinRate(spinRate);
    return s;
}
