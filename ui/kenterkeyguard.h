// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

// Lets Enter pressed in a field go on to the dialog's default button only when the
// field's text is fit for it; otherwise the key ends in the field, where the user can
// mend what the page says is wrong.
class KEnterKeyGuard : public QObject
{
    Q_OBJECT
public:
    // Watches `field`, owned by it; `accepts` is asked at each Enter.
    KEnterKeyGuard(QWidget *field, std::function<bool()> accepts);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_pField;
    std::function<bool()> m_accepts;
};
