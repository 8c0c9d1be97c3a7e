// Building a form: its controls, each named as the form names it and placed in
// twips, its fonts and its colour. One set of helpers for every form.
#pragma once

#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>

class NumericField;
class QLabel;
class QPushButton;
class QWidget;
class SpinButton;

QFont FormFont(const char *family, double points);
// A picture file or resource; null when it cannot be read. PNG is tried first with Qt's
// built-in reader, since recognising a format loads every image plugin of the system.
QPixmap LoadPicture(const QString &path);
// The light grey, RGB (192, 192, 192), every form is painted in.
void PaintFormGrey(QWidget *form);

QLabel *MakeLabel(QWidget *parent, const QString &name, const QString &caption, QRect where,
                  const QFont &font);
// A picture stretched to its box; empty when the resource is missing.
QLabel *MakePicture(QWidget *parent, const QString &name, QRect where, const QString &resource = QString());
QPushButton *MakeButton(QWidget *parent, const QString &name, const QString &caption, QRect where);
// For forms where Enter presses the default button wherever the focus is.
QPushButton *MakeNonDefaultButton(QWidget *parent, const QString &name, const QString &caption, QRect where);
NumericField *MakeField(QWidget *parent, const QString &name, QRect where);
SpinButton *MakeSpin(QWidget *parent, const QString &name, QRect where, int spinRate);

// Fits a form, built in its English sizes, to the language it is shown in; nothing in
// English. A caption the translation made longer than its control widens the control
// (a wrapped label grows taller), pushing what stands to its right (below it) along and
// growing the parent, up to the form, by as much; then, in a right-to-left language,
// every placed control moves to the mirrored place in its parent, so that the form reads
// from the right. Controls a layout manages are left to it. Call once the form's controls
// have their texts and places, before the form is centred.
void ArrangeForLanguage(QWidget *form);
// The same for one control and the caption it has now (a text that changes as the form is
// used: each of the texts it will show, in turn); nothing in English.
void FitToCaption(QWidget *control);
// A one-line label a layout sizes: tall enough for the ink of its text now, where a
// translation's script reaches beyond its font's height; nothing in English.
void HoldInk(QLabel *label);
