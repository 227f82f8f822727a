// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QMouseEvent;

// The export dialog's own title strip: icon, title, the help link, the feedback button
// and the close button. It passes its mouse events on so the frameless dialog can be
// dragged by it.
class KVantileTitleWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KVantileTitleWidget(QWidget *parent = nullptr);

    // The title shown in the strip.
    QString title() const;

signals:
    void closeWindow();
    // Declared for title bars with these buttons; this one has neither.
    void backBtnClicked();
    void setupBtnClicked();
    void titleMousePress(QMouseEvent *e);
    void titleMouseRelease(QMouseEvent *e);
    void titleMouseMove(QMouseEvent *e);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private slots:
    void onCustomerClicked();
    void onFeedbackClicked();

private:
    void initUI();

    QLabel *m_pTitleLabel = nullptr;
};

// The feedback button's style: transparent with grey text, darker under the mouse.
QString flatButtonStyleSheet();
