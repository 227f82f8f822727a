// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

// The process-wide keeper of the customer-service panel: it builds the panel on first
// use, over the window of the widget that asks, and shows it.
class KCustomSerAssistant : public QObject
{
    Q_OBJECT
public:
    static KCustomSerAssistant *instance();

    void showPanel(QWidget *parent);

private:
    KCustomSerAssistant() = default;
};
