// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class KCustomerServiceWidget;
class QWidget;

// The process-wide keeper of the customer-service panel: it builds the panel on first
// use, as a child of the widget that asks, reports each opening and shows the panel.
// The panel dies with its parent (the dialog's title bar); the assistant is never deleted.
class KCustomSerAssistant : public QObject
{
    Q_OBJECT
public:
    // Only from the GUI thread: the first call creates the assistant unlocked.
    static KCustomSerAssistant *instance();

    void showPanel(QWidget *parent);

private:
    KCustomSerAssistant() = default;

    QPointer<KCustomerServiceWidget> m_pPanel;
};
