// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "initializer.h"

#include <QWidget>

class KQrCodeWidget;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

// The customer-service panel: a frameless, shadowed window owned by the window of its
// parent and kept centred over it. It offers help topics and a "see more" link that open
// web pages, a contact link and "not solved", which show the contact card, and "solved"
// and a close button, which hide the panel. Every action is reported as a usage event.
class KCustomerServiceWidget : public QWidget, public Initializer
{
    Q_OBJECT
public:
    explicit KCustomerServiceWidget(QWidget *parent = nullptr);

protected:
    void init() override;

private slots:
    void onOpenUrlLink();
    void onHide();
    void onContactService();
    void onNotSolved();

private:
    void initUI();
    // The panel's parts, top to bottom.
    QPushButton *createCloseButton();
    // The icon, the title and the line that explains the panel.
    void addHeading(QVBoxLayout *layout);
    // The common topics and the link to more of them.
    QWidget *createTopicBox();
    // The contact link and the answers solved / not solved.
    QHBoxLayout *createAnswerRow();
    void initStyleSheet();
    QPushButton *createTopicButton(const QString &objectName, const QString &label, const QString &sourceIc,
                                   const QString &link);
    void showContactCard(const char *questionType);

    KQrCodeWidget *m_pQrCodeWidget = nullptr;
};
