// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QFontMetrics;
class QLabel;
class QString;
class QSize;
class QWidget;

// Gives a text widget the fixed size `leastSize`, wider where its text needs more in
// the font its style sheet gives it: the sizes were drawn for the Chinese texts, and a
// translation must not be cut.
void fixSizeToText(QWidget *widget, const QSize &leastSize);

// Gives a word-wrapping label the width of its text, at most `maxWidth`, and the height
// of the lines it breaks into there, so that a layout leaves room for all of them.
void fixSizeToWrappedText(QLabel *label, int maxWidth);

// `path` in lines no wider than `width` in `metrics`, each but the last broken after a
// separator; a part longer than the width gets a line of its own. The path stays whole.
QString breakPathToWidth(const QString &path, const QFontMetrics &metrics, int width);

// `leastSize`, or larger where the contents need more, but grown no further than the
// screen's free area.
QSize grownToContents(const QSize &leastSize, const QSize &contentsSize);
// Makes a window as large as its layout needs, grown as above from its present size.
void growToContents(QWidget *window);
