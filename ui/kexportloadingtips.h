// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;

// The waiting strip shown over the export dialog while an export runs: a spinner, the
// waiting text and a "cancel" link. It is window-modal, so the link is the only thing
// the user can reach meanwhile, and it cannot be closed by the window system.
class KExportLoadingTips : public QWidget
{
    Q_OBJECT
public:
    explicit KExportLoadingTips(QWidget *parent = nullptr);

    // Shows which slide is being drawn, "Slide 12 of 48", until the overlay is shown
    // again for the next export.
    void showSlideProgress(int slide, int count);

signals:
    // The user asked to cancel; the overlay has already hidden itself.
    void closeTips();

protected:
    void paintEvent(QPaintEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;

private slots:
    void onCloseBtnClicked();

private:
    void initUI();

    QLabel *m_pTipsLabel = nullptr;
    QLabel *m_pProgressLabel = nullptr;
    QLabel *m_pCancelLabel = nullptr;
};
