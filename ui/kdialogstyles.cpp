// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kdialogstyles.h"

#include <kdpiscaling.h>
#include <kresourcepaths.h>


namespace {

// Builds the export dialog's Qt style sheets as strings. Most functions fill a template's numbered
// placeholders with lengths and font sizes from the dpi helpers, and those with pictures take
// their paths from iconPath. The headings and text lines of the result pages, and the home page's
// notice, go through resultText. Nothing is cached, so a sheet reflects the scale reported at the
// time of the call.
QString iconPath(const char *name)
{
    return getIconPath(QString::fromLatin1(name), QStringLiteral(".svg"));
}

// The result pages' texts differ only in colour and size.
QString resultText(const char *colour, int fontSize)
{
    return QStringLiteral("QLabel{color:%1; font-size:%2px; font-family:'Microsoft YaHei'; }")
        .arg(QLatin1String(colour), dpiStyleFontSize(fontSize));
}

} // namespace

namespace KDialogStyles {

// The plain QWidget selector reaches the dialog's child widgets too, so a part that needs another
// background has to set its own, as the preview box does.
QString dialog()
{
    // Tips shown for the dialog's controls, and for the help panel inside it, are drawn
    // at the dialog's scale rather than at the system's.
    return QStringLiteral("QWidget{background-color: #F9F8F8} "
                          "QToolTip{color:#333333; font-size:%1px; border:%2px solid #CCCCCC; padding:%3px;}")
        .arg(dpiStyleFontSize(12), dpiStyleNumber(1), dpiStyleNumber(3));
}

QString previewBox()
{
    // The selector goes by object name, so its spelling must match the widget's exactly, and the
    // widget's children are not styled. The "20%" is followed by a bracket rather than a digit, so
    // arg() leaves it alone.
    return QStringLiteral("#pPrevierWidget{background-color: #FFFFFF; border: %1px solid rgba(54, 66, 90, 20%); "
                          "border-radius: %2px;}")
        .arg(1)
        .arg(6.4);
}

QString advantagesStrip()
{
    // Order matters here: border-radius rounds all four corners before the two lower ones are set
    // back to 0, and border-bottom replaces one side of the border above it. The first arg() fills
    // both uses of %1.
    return QStringLiteral("#pDescWidget{background-color: #F9F8F8; border: %1px solid rgba(54, 66, 90, 20%); "
                          "border-radius: %2px;border-bottom-right-radius: 0px; "
                          "border-bottom-left-radius: 0px;border-bottom: %1px solid #EEEEEE;}")
        .arg(1)
        .arg(6.4);
}

QString advantageText()
{
    return QStringLiteral("QLabel{color:#999999;font-size:%1px;font-family:'Microsoft YaHei';}")
        .arg(dpiStyleFontSize(12));
}

QString directoryLabel()
{
    return QStringLiteral("QLabel{color:#666666;font-size:%1px;font-family:'Microsoft YaHei'; }")
        .arg(dpiStyleFontSize(12));
}

QString directoryField()
{
    return QStringLiteral("QLineEdit{color:#666666;font-size:%1px;font-family:'Microsoft YaHei'; "
                          "padding-left: %2px; background-color: #FFFFFF; text-align: left;"
                          "border:%3px solid #CCCCCC;border-radius:%4px;}")
        .arg(dpiStyleFontSize(12), dpiStyleNumber(7), dpiStyleNumber(1), dpiStyleNumber(4));
}

// There is no left border and only the right corners are rounded, so the button can sit flush
// against a field on its left. The paddings follow the style sheet order of top, right, bottom,
// left: 6, 4, 5 and 3 before scaling.
QString directoryPicker()
{
    // %7, the border width, has no unit: the style sheet reads it as pixels.
    return QStringLiteral("QPushButton{border-top: %7 solid #CCCCCC; border-right: %7 solid #CCCCCC; "
                          "border-bottom: %7 solid #CCCCCC;border-top-right-radius: %1px; "
                          "border-bottom-right-radius: %1px; color:#000000; image:url(%2); "
                          "padding: %3px %4px %5px %6px;}QPushButton{background-color:#ffffff;}"
                          "QPushButton:hover{background-color:#EBEBEB;}"
                          "QPushButton:pressed{background-color:#DBDBDB;}")
        .arg(dpiStyleNumber(4), iconPath("select"), dpiStyleNumber(6), dpiStyleNumber(4),
             dpiStyleNumber(5), dpiStyleNumber(3), dpiStyleNumber(1));
}

QString cloudOption()
{
    // arg() reads up to two digits after the percent sign, so %10 is the tenth placeholder and not
    // %1 followed by a zero. The nine-value call fills %1 to %9, which leaves %10 for the font
    // size in the second call. The disabled states reuse the normal pictures: %5 gets the same
    // path as %2, and %9 the same as %6.
    static const char *const rules[] = {
        "QCheckBox {font-family: Microsoft YaHei; color: #666666; font-size: %10px; }",
        "QCheckBox::indicator{icon-size: %1; width: %1; height: %1;}",
        "QCheckBox::indicator:unchecked {image: url(%2)}",
        "QCheckBox::indicator:unchecked:hover {image: url(%3)}",
        "QCheckBox::indicator:unchecked:pressed {image: url(%4)}",
        "QCheckBox::indicator:unchecked:disabled {image: url(%5)}",
        "QCheckBox::indicator:checked {image: url(%6)}",
        "QCheckBox::indicator:checked:hover {image: url(%7)}",
        "QCheckBox::indicator:checked:pressed {image: url(%8)}",
        "QCheckBox::indicator:checked:disabled {image: url(%9)}",
    };
    // The rules are joined before they are filled because arg() goes by the lowest numbers present
    // in the string. Filled on its own, the rule that holds only %5 would take the first value.
    QString sheet;
    for (const char *rule : rules)
        sheet += QStringLiteral("\t\t\t\t\t") + QLatin1String(rule) + QLatin1Char(' ');
    // The pressed "on" picture is named with a hyphen, unlike its siblings.
    // The font size is the indicator's length in whole pixels.
    return sheet.arg(dpiStyleNumber(12), iconPath("cloudoff_normal"), iconPath("cloudoff_hover"),
                     iconPath("cloudoff_click"), iconPath("cloudoff_normal"), iconPath("cloudon_normal"),
                     iconPath("cloudon_hover"), iconPath("cloudon-click"), iconPath("cloudon_normal"))
        .arg(dpiStyleFontSize(12));
}

QString slideThumbnail()
{
    return QStringLiteral("QLabel{background-color: #FFFFFF; border: %1px solid rgba(54, 66, 90, 20%); "
                          "border-radius: 0px;}")
        .arg(1);
}

QString slideThumbnailTop()
{
    // border-bottom has to follow border, which would otherwise draw the lower side again.
    return QStringLiteral("QLabel{background-color: #FFFFFF; border: %1px solid rgba(54, 66, 90, 20%); "
                          "border-radius: 0px; border-bottom: none;}")
        .arg(1);
}

// Values go by placeholder number, not by place in the text: 16 is the font size (%1) and 4 the
// corner radius (%2). A pressed button is usually under the pointer as well, so the pressed rule
// has to stay after the hover rule to win.
QString primaryButton()
{
    // Under the pointer a shade deeper, not paler: a paler one, as the pointer rests on
    // Start after an export, read as a disabled button. Disabled is grey.
    return QStringLiteral("QPushButton{border: none; border-radius: %2px; color:#FFFFFF;font-size:%1px;"
                          "font-family:'Microsoft YaHei';}QPushButton{background-color: #F56F45;}"
                          "QPushButton:hover{background-color: #E8643A;}"
                          "QPushButton:pressed{background-color: #DB5A31;}"
                          "QPushButton:disabled{background-color: #D9D9D9; color:#7A7A7A;}")
        .arg(dpiStyleFontSize(16), dpiStyleNumber(4));
}

// Takes the unscaled size; resultText scales it, so a caller that scaled it first would scale it
// twice.
QString heading(int fontSize)
{
    return resultText("#333333", fontSize);
}

QString failureHeading()
{
    return resultText("#E10101", 16);
}

QString name()
{
    return resultText("#999999", 14);
}

QString reason()
{
    return resultText("#666666", 12);
}

QString notice()
{
    return resultText("#E10101", 12);
}

QString linkButton()
{
    // The background repeats the colour set in dialog() in each state, so the button reads as
    // plain text on the page. The two have to change together.
    return QStringLiteral("QPushButton{color:#666666; font-size:%1px; text-align: left;"
                          "font-family:'Microsoft YaHei';border: none;}"
                          "QPushButton{color:#666666;background-color:#F9F8F8;}"
                          "QPushButton:hover{color:#7CABF2;background-color:#F9F8F8;}"
                          "QPushButton:pressed{color:#3966BF;background-color:#F9F8F8;}")
        .arg(dpiStyleFontSize(12));
}

} // namespace KDialogStyles
