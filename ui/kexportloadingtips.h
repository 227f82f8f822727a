// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The waiting strip shown over the export dialog while an export runs: a spinner, the
// waiting text and a "cancel" link. It is window-modal, so the link is the only thing
// the user can reach meanwhile, and it cannot be closed by the window system.
class KExportLoadingTips : public QWidget
{
    Q_OBJECT
public:
    explicit KExportLoadingTips(QWidget *parent = nullptr);

    // Makes room for "Slide 48 of 48" before the overlay is shown for an export of
    // `count` slides; none for 0.
    void setSlideCount(int count);
    // Shows which slide is being drawn, "Slide 12 of 48".
    void showSlideProgress(int slide, int count);

    void setVisible(bool visible) override;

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
    QPushButton *m_pCancelLabel = nullptr;
};
