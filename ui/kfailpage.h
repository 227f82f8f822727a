// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;

// The page after an export that saved nothing: why, and the way back to the home page.
// Screen readers announce it when it shows.
class KFailPage : public QWidget
{
    Q_OBJECT
public:
    explicit KFailPage(QWidget *parent = nullptr);

    void showReason(const QString &reason);
    // Tells screen readers of the failure; the page must be shown.
    void announce();

signals:
    void backClicked();

private:
    QLabel *m_pFailReasonLabel = nullptr;
};
