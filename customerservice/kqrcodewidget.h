// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "initializer.h"

#include <QWidget>

// The contact card: the customer-service QR code with a small close button at its
// top-right corner and a line on what to do with it, on a shadowed white card centred
// in its parent. Its look comes from the parent's style sheet.
class KQrCodeWidget : public QWidget, public Initializer
{
    Q_OBJECT
public:
    explicit KQrCodeWidget(QWidget *parent = nullptr);

protected:
    void init() override;
};
