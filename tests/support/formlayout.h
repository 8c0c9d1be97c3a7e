// What every shown form must keep at any resolution: it fits the screen's available area,
// each control stays inside its parent and clear of its siblings, each caption fits its
// control, and no text is too small to read. LayoutFaults() names each fault it finds.
#pragma once

#include "controls/check3d.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QtMath>
#include <algorithm>

// Overlaps the forms were drawn with, each harmless: no text or picture of one control is
// hidden under the other. A name ending in '_' stands for the whole control array.
struct LayoutOverlap
{
    // Compared with the form's object name as a whole; the trailing '_' rule covers only the two
    // control names.
    const char *form;
    // Which control is `first` and which `second` makes no difference, as deliberateOverlap()
    // tries the pair both ways round.
    const char *first;
    const char *second;
    const char *why;
};

// An entry excuses just the overlap of that pair of siblings. Both controls are still checked for
// their place in the parent, the fit of their text and its size. "lblAddress_" on both sides
// excuses any two lines of that array.
inline constexpr LayoutOverlap DeliberateOverlaps[] = {
    {"frmSplash", "Label1", "Image1", "the trade mark stands over the picture's corner, raised above it"},
    {"frmSplash", "imgLeft", "lblAddress_", "the address lines are transparent and run over the picture"},
    {"frmSplash", "imgRight", "lblAddress_", "the address lines are transparent and run over the picture"},
    {"frmSplash", "lblAddress_", "lblAddress_", "top-aligned lines closer than their boxes; the ink clears"},
    {"frmMainMenu", "lblTitle", "Frame3D2", "the title band rests on the frame's top edge"},
    {"frmMainMenu", "lblStretch", "Label1",
     "the trade mark stands in the centred title's box, just past its word"},
    {"frmOptions", "chkSound", "chkWarningSound", "the two rows share an edge; their captions are centred"},
    {"frmPreferences", "chkNaturalBreaks", "lblIdleUnavailable", "the reason hangs under the box's row"},
    {"frmPreferences", "lblIdleUnavailable", "spinNaturalBreakMinutes",
     "the reason's box ends on the spin's edge"},
};

// Trade marks raised beside a title are small as printed marks are; they may go down to
// this share of the default text size, every other text to LegibleShare.
inline constexpr const char *SmallMarks[][2] = {{"frmSplash", "Label1"}, {"frmMainMenu", "Label1"}};
// With a default text of 15 px the bound is 13.5, so 14 px passes and 13 px is a fault. Menus are
// held to this share too.
inline constexpr double LegibleShare = 0.9;
// With a default text of 15 px the bound is 10.5, so a mark of 11 px passes and one of 10 px is a
// fault.
inline constexpr double MarkShare = 0.7;

namespace layoutdetail {

// A control without an object name goes by its class name, so a fault still says what kind of
// control it is about.
inline QString nameOf(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// Gives the names from the form down to the control, such as "frmMainMenu/Frame3D2/Label1", so
// that equal names under different parents can be told apart in a fault.
inline QString pathOf(const QWidget *w, const QWidget *form)
{
    QStringList parts;
    for (const QWidget *p = w; p && p != form; p = p->parentWidget())
        parts.prepend(nameOf(p));
    // The loop stops short of the form, so its name is put in front here; for the form itself the
    // path is that name alone.
    parts.prepend(nameOf(form));
    return parts.join(u'/');
}

// A rectangle at 10,20 that is 100 wide and 30 high reads "10,20 100x30".
inline QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The text as drawn: an access key's '&' is not shown, "&&" shows one.
inline QString shownText(const QString &text, bool mnemonic)
{
    // Without access keys each '&' is an ordinary character and is measured as such.
    if (!mnemonic)
        return text;
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Stepping over the '&' and then adding the next character handles both cases: "&Save &&
        // E&xit" gives "Save & Exit". An '&' at the very end has nothing to mark and stays.
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}

// Each line is measured by itself, because horizontalAdvance() takes the whole string as one run
// and would add the lines' widths together. An empty text gives 0.
inline int widestLine(const QFontMetrics &fm, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(u'\n'))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

inline bool deliberateOverlap(const QWidget *form, const QWidget *a, const QWidget *b)
{
    const QString formName = form->objectName();
    for (const LayoutOverlap &o : DeliberateOverlaps) {
        if (formName != QLatin1String(o.form))
            continue;
        // A name ending in '_' stands for the whole control array: "lblAddress_".
        const auto matches = [](const QWidget *w, const char *name) {
            const QLatin1String n(name);
            // The '_' is part of the prefix, so "lblAddress_" takes in "lblAddress_0" but not a
            // control named "lblAddress".
            return n.endsWith(u'_') ? w->objectName().startsWith(n) : w->objectName() == n;
        };
        // The siblings come in the order of the parent's child list, which need not be the order
        // of the table's two names.
        if ((matches(a, o.first) && matches(b, o.second)) || (matches(b, o.first) && matches(a, o.second)))
            return true;
    }
    return false;
}

// The form's name must match as well, since a name like "Label1" says nothing without its form.
inline bool smallMark(const QWidget *form, const QWidget *w)
{
    return std::any_of(std::begin(SmallMarks), std::end(SmallMarks), [&](const auto &mark) {
        return form->objectName() == QLatin1String(mark[0]) && w->objectName() == QLatin1String(mark[1]);
    });
}

// Where a one-line text's ink falls in its label, by the label's vertical alignment.
inline bool inkFits(const QLabel *label, const QRect &room, const QString &text)
{
    const QFontMetrics fm = label->fontMetrics();
    const Qt::Alignment v = label->alignment() & Qt::AlignVertical_Mask;
    // Vertically centred text, the case when neither top nor bottom is set. The first term is
    // negative when the font is taller than the room: room 12, font height 16 and ascent 12 put
    // the baseline at -2 + 12 = 10.
    int baseline = room.top() + (room.height() - fm.height()) / 2 + fm.ascent();
    if (v & Qt::AlignTop)
        baseline = room.top() + fm.ascent();
    else if (v & Qt::AlignBottom)
        baseline = room.top() + room.height() - fm.descent();
    // The ink's rectangle is relative to the baseline, with negative values above it. Measuring
    // ink lets a label lower than its font pass when nothing drawn is cut: with the baseline at 10
    // in a room of rows 0 to 11, ink from -9 to -1 covers rows 1 to 9 and fits, but a descender
    // reaching 2 lands on row 12 and does not.
    const QRect ink = fm.tightBoundingRect(text);
    return baseline + ink.top() >= room.top() && baseline + ink.bottom() <= room.bottom();
}

inline void checkLabel(const QLabel *label, const QString &where, QStringList &faults)
{
    // A label showing a picture has no text to measure; its place and overlaps are still checked
    // by checkChildren().
    if (label->text().isEmpty() || !label->pixmap().isNull())
        return;
    // Follows the choice QLabel makes for itself, so that markup is recognised exactly where the
    // label would render it.
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    const int margin = label->margin();
    // contentsRect() already leaves out the frame; the label's margin lies inside that and comes
    // off each side as well.
    const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    const QFontMetrics fm = label->fontMetrics();
    QString text = label->text();
    // Tags are not drawn, so the text is taken out of the markup before it is measured; line
    // breaks in the markup become '\n' and count as lines below.
    if (rich) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setHtml(text);
        text = doc.toPlainText();
    }
    // QLabel treats '&' as an access key only when it has a buddy to pass the focus to; otherwise
    // the '&' is drawn and takes up width.
    text = shownText(text, label->buddy() != nullptr);
    if (label->wordWrap()) {
        // Wrapped text adapts to the width, so its height decides. heightForWidth() includes the
        // margin and frame, which is why it is compared with the label's full height and not with
        // `room`.
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height())
            faults << QStringLiteral("%1: wrapped text needs %2 px, has %3: \"%4\"")
                          .arg(where)
                          .arg(needed)
                          .arg(label->height())
                          .arg(text);
        return;
    }
    const int wide = widestLine(fm, text);
    if (wide > room.width())
        faults << QStringLiteral("%1: text is %2 px wide, the label %3: \"%4\"")
                      .arg(where)
                      .arg(wide)
                      .arg(room.width())
                      .arg(text);
    const int lines = int(text.count(u'\n')) + 1;
    // Several lines are judged by line spacing instead of ink: three lines at a spacing of 17 px
    // need 51 px of room.
    const bool fits = lines == 1 ? inkFits(label, room, text) : lines * fm.lineSpacing() <= room.height();
    if (!fits)
        faults << QStringLiteral(
                      "%1: text is cut off at the top or bottom (font height %2, label %3): \"%4\"")
                      .arg(where)
                      .arg(fm.height())
                      .arg(room.height())
                      .arg(text);
}

// A caption exactly as large as its room passes; one pixel more in either direction is a fault.
inline void checkRoom(const QString &where, const QString &text, int wide, int high, const QRect &room,
                      QStringList &faults)
{
    if (wide > room.width() || high > room.height())
        faults << QStringLiteral("%1: caption needs %2x%3 px, has %4x%5: \"%6\"")
                      .arg(where)
                      .arg(wide)
                      .arg(high)
                      .arg(room.width())
                      .arg(room.height())
                      .arg(text);
}

inline void checkButton(const QAbstractButton *button, const QString &where, QStringList &faults)
{
    if (button->text().isEmpty())
        return;
    const QFontMetrics fm = button->fontMetrics();
    const QString text = shownText(button->text(), true);
    QStyleOptionButton opt;
    // Takes over the widget's rectangle, state and layout direction, from which the style works
    // out the contents rectangle asked for below.
    opt.initFrom(button);
    opt.text = button->text();
    QRect room;
    int wide = widestLine(fm, text);
    if (auto *push = qobject_cast<const QPushButton *>(button)) {
        // A style may draw a default or auto-default button with an extra border that leaves less
        // room for the caption, so the option must carry these features before the rectangle is
        // asked for.
        if (push->isDefault())
            opt.features |= QStyleOptionButton::DefaultButton;
        if (push->autoDefault())
            opt.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->menu()) {
            opt.features |= QStyleOptionButton::HasMenu;
            // The menu arrow shares the contents with the caption, so its width is added to the
            // need: a caption of 60 px with an arrow of 12 needs 72.
            wide += push->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, push);
        }
        room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, push);
    } else if (qobject_cast<const QRadioButton *>(button)) {
        room = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, button);
    } else if (qobject_cast<const QCheckBox *>(button)) {
        room = button->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, button);
    } else {
        // Other kinds of button have no style element of their own here, so the whole area inside
        // the margins counts as room.
        room = button->contentsRect();
    }
    checkRoom(where, text, wide, fm.height(), room, faults);
}

// The caption stands before the box, in the room the box leaves: left of it, or right
// of it in a right-to-left form.
inline void checkCheck3D(const Check3D *check, const QString &where, QStringList &faults)
{
    if (check->caption().isEmpty())
        return;
    const bool mirrored = check->layoutDirection() == Qt::RightToLeft;
    QStyleOptionButton opt;
    opt.initFrom(check);
    // A style puts the box before the caption in the reading direction. Asking with the direction
    // reversed gives the box's place on the far side, where this control has it.
    opt.direction = mirrored ? Qt::LeftToRight : Qt::RightToLeft;
    opt.text = check->caption();
    const QRect box = check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, check);
    const int gap = check->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &opt, check);
    const QString text = shownText(check->caption(), true);
    const QFontMetrics fm = check->fontMetrics();
    // In a control 100 px wide with a box of 13 and a gap of 6, both cases leave 81 px. Normally
    // the box starts at 87 and the room is 87 - 6. Mirrored, right() is 12, the box's last column,
    // so the room starts at 12 + 1 + 6 = 19.
    const QRect room =
        mirrored ? QRect(box.right() + 1 + gap, 0, check->width() - box.right() - 1 - gap, check->height())
                 : QRect(0, 0, box.left() - gap, check->height());
    checkRoom(where, text, widestLine(fm, text), fm.height(), room, faults);
}

inline void checkLineEdit(const QLineEdit *edit, const QString &where, QStringList &faults)
{
    const QFontMetrics fm = edit->fontMetrics();
    // The height the field needs for one line with its frame and margins; it holds for an empty
    // field too.
    const int needHigh = edit->minimumSizeHint().height();
    // The frame takes its width on both sides. With a frame of 2 px, a text of 50 px needs 50 + 4
    // + 4 = 58.
    const int frame = edit->hasFrame() ? 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    // Qt keeps two pixels each side of the text besides the frame.
    const int needWide = fm.horizontalAdvance(edit->text()) + 4 + frame;
    if (needHigh > edit->height() || needWide > edit->width())
        faults << QStringLiteral("%1: field needs %2x%3 px, has %4x%5 for \"%6\"")
                      .arg(where)
                      .arg(needWide)
                      .arg(needHigh)
                      .arg(edit->width())
                      .arg(edit->height())
                      .arg(edit->text());
}

inline bool showsText(const QWidget *w)
{
    if (auto *l = qobject_cast<const QLabel *>(w))
        return !l->text().isEmpty() && l->pixmap().isNull();
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return !b->text().isEmpty();
    if (auto *c = qobject_cast<const Check3D *>(w))
        return !c->caption().isEmpty();
    // Edit fields count even while empty, because text typed into them later has the same font.
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QTextEdit *>(w);
}

inline void checkLegible(const QWidget *form, const QWidget *w, const QString &where, int defaultPixels,
                         QStringList &faults)
{
    if (!showsText(w))
        return;
    const double share = smallMark(form, w) ? MarkShare : LegibleShare;
    // QFontInfo tells the font really used, in pixels, so a font set in points or replaced by
    // another is judged by what appears on the screen.
    const int pixels = QFontInfo(w->font()).pixelSize();
    if (pixels < share * defaultPixels)
        faults << QStringLiteral("%1: text of %2 px, below %3 px (the default font is %4 px)")
                      .arg(where)
                      .arg(pixels)
                      .arg(qCeil(share * defaultPixels))
                      .arg(defaultPixels);
}

// Checks one parent's visible children, then goes down into each of them, so faults come in
// depth-first order. Overlaps are looked for among siblings only, whose geometries share the
// parent's coordinates.
inline void checkChildren(const QWidget *form, const QWidget *parent, int defaultPixels, QStringList &faults)
{
    QList<const QWidget *> shown;
    for (const QObject *o : parent->children()) {
        auto *w = qobject_cast<const QWidget *>(o);
        // Child windows such as dialogs and menus are placed on the screen, not in the parent, so
        // they are left out. isVisibleTo() leaves out hidden controls, and with them their
        // children, as they can cover nothing.
        if (w && !w->isWindow() && w->isVisibleTo(form))
            shown << w;
    }
    for (const QWidget *w : shown) {
        const QString where = pathOf(w, form);
        // geometry() is in the parent's coordinates and rect() starts at 0,0, so the two compare
        // directly.
        if (!parent->rect().contains(w->geometry()))
            faults << QStringLiteral("%1: at %2, outside its parent's %3")
                          .arg(where, rectText(w->geometry()), rectText(parent->rect()));
        if (auto *l = qobject_cast<const QLabel *>(w))
            checkLabel(l, where, faults);
        else if (auto *b = qobject_cast<const QAbstractButton *>(w))
            checkButton(b, where, faults);
        else if (auto *c = qobject_cast<const Check3D *>(w))
            checkCheck3D(c, where, faults);
        else if (auto *e = qobject_cast<const QLineEdit *>(w))
            checkLineEdit(e, where, faults);
        checkLegible(form, w, where, defaultPixels, faults);
        checkChildren(form, w, defaultPixels, faults);
    }
    // A frame or panel holds what lies wholly within it; any other overlap hides a part.
    for (qsizetype i = 0; i < shown.size(); ++i) {
        // Starting after `i` takes each pair once and keeps a control from being compared with
        // itself.
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            const QRect a = shown[i]->geometry();
            const QRect b = shown[j]->geometry();
            // Controls that merely touch do not intersect: one covering columns 0 to 9 and its
            // neighbour starting at 10 are clear of each other.
            if (!a.intersects(b) || a.contains(b) || b.contains(a) ||
                deliberateOverlap(form, shown[i], shown[j]))
                continue;
            faults << QStringLiteral("%1 at %2 and %3 at %4 overlap")
                          .arg(pathOf(shown[i], form), rectText(a), pathOf(shown[j], form), rectText(b));
        }
    }
}

} // namespace layoutdetail

// The pixel size of the platform's default text at the form's resolution.
inline int DefaultTextPixels()
{
    return QFontInfo(QApplication::font()).pixelSize();
}

// An empty list means the form passed. Faults are gathered instead of stopping at the first, so
// one run shows them all.
inline QStringList LayoutFaults(const QWidget &form)
{
    QStringList faults;
    const QScreen *screen = form.screen();
    // Without a screen there is no area to measure against, so this is the one fault given.
    if (!screen)
        return {QStringLiteral("%1: on no screen").arg(layoutdetail::nameOf(&form))};
    const QRect area = screen->availableGeometry();
    // Includes the title bar and borders, which the window system adds once the form is shown.
    const QRect outer = form.frameGeometry();
    if (!area.contains(outer))
        faults << QStringLiteral("%1: at %2 with its frame, beyond the screen's %3")
                      .arg(layoutdetail::nameOf(&form), layoutdetail::rectText(outer),
                           layoutdetail::rectText(area));
    // The form is passed twice: as the root for names and visibility, and as the first parent to
    // look into.
    layoutdetail::checkChildren(&form, &form, DefaultTextPixels(), faults);
    return faults;
}

// A menu draws its own items: it must fit the screen and keep its text legible.
inline QStringList MenuLayoutFaults(QMenu &menu, const QScreen &screen)
{
    QStringList faults;
    // The size the menu asks for, which is known without opening it.
    const QSize size = menu.sizeHint();
    const QRect area = screen.availableGeometry();
    if (size.width() > area.width() || size.height() > area.height())
        faults << QStringLiteral("menu of %1x%2 beyond the screen's %3")
                      .arg(size.width())
                      .arg(size.height())
                      .arg(layoutdetail::rectText(area));
    const QFontMetrics fm = menu.fontMetrics();
    for (QAction *action : menu.actions()) {
        // Separators and hidden items show no caption to check.
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QString text = layoutdetail::shownText(action->text(), true);
        const QRect item = menu.actionGeometry(action);
        // An item's rectangle also holds what the style draws around the text, so this is the
        // least it must offer: the caption's width and one line's height.
        if (fm.horizontalAdvance(text) > item.width() || fm.height() > item.height())
            faults << QStringLiteral("menu item \"%1\" needs %2x%3 px, has %4x%5")
                          .arg(text)
                          .arg(fm.horizontalAdvance(text))
                          .arg(fm.height())
                          .arg(item.width())
                          .arg(item.height());
    }
    const int pixels = QFontInfo(menu.font()).pixelSize();
    // Item texts share the menu's font, so it is checked once for the whole menu.
    if (pixels < LegibleShare * DefaultTextPixels())
        faults
            << QStringLiteral("menu text of %1 px, the default %2 px").arg(pixels).arg(DefaultTextPixels());
    return faults;
}
