// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QVector>
#include <QWidget>
#include <QWindow>

#include <functional>

// The windows the plug-in opened, which it does not tell its host about: those that
// appear while one of its entry points runs. A window of them that is hidden without
// being closed is deleted, so that no dialog outlives what the user sees of it. Given
// the window of another program as their owner, they open centred over it, and the
// window manager keeps them above it.
class KPluginWindows : public QObject
{
    Q_OBJECT
public:
    explicit KPluginWindows(QObject *parent = nullptr);

    // The native window of another program that the windows opened from now on belong
    // to; 0 for none.
    void setOwner(WId window);
    // Calls entryPoint and takes the windows it opened into account.
    void watch(const std::function<void()> &entryPoint);
    // Whether one of them is still shown.
    bool isAnyOpen() const;
    // Where on the screen the shown widget of that object name lies in one of them; null
    // when none is shown.
    QRect locate(const QString &objectName) const;

Q_SIGNALS:
    // The last of them was closed.
    void allClosed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Before the window is mapped, so that the window manager places it as a transient.
    void giveOwner(QWidget *window);

    QVector<QPointer<QWidget>> m_windows;
    QWidgetList m_before;
    QPointer<QWindow> m_pOwner;
    bool m_bWatching = false;
};
