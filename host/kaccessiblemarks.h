// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

// What Qt's accessibility cannot tell of a widget by itself: that a page is an alert,
// that a window is busy, that a picture is only decoration. While one of these objects
// lives, marked widgets are shown to screen readers so; the plug-in's windows each keep
// one, so that nothing of the library is left with Qt once they are gone.
class KAccessibleMarks : public QObject
{
    Q_OBJECT
public:
    enum Mark { Alert, Busy, Decorative };

    explicit KAccessibleMarks(QObject *parent = nullptr);
    ~KAccessibleMarks() override;

    // Takes effect before a screen reader first asks for the widget.
    static void mark(QWidget *widget, Mark mark);
};
