// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kpluginuiprobe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStackedWidget>
#include <QWindow>

namespace {

// The pages of the dialog's stack, by their fixed indices.
enum Page { HomePage = 0, SuccessPage = 1, FailurePage = 2 };

struct KTarget
{
    const char *alias;
    const char *windowClass; // where to look; the dialog when null
    const char *objectName;
};

// The export dialog's controls by what they do, found by object name so that a script
// runs in every language.
const KTarget Targets[] = {
    {"start", nullptr, "startButton"},
    {"backup", nullptr, "cloudRadio"},
    {"cancel", "KExportLoadingTips", "cancelLabel"},
    {"back", nullptr, "backButton"},
    {"view", nullptr, "viewDocumentButton"},
    {"local", nullptr, "localPathButton"},
    {"cloud", nullptr, "cloudPathButton"},
    {"help", nullptr, "customerLink"},
    {"feedback", nullptr, "feedbackButton"},
    {"close", nullptr, "closeButton"},
    {"contact", "KCustomerServiceWidget", "contact"},
    {"not-solved", "KCustomerServiceWidget", "notSolved"},
    {"solved", "KCustomerServiceWidget", "solved"},
    {"help-close", "KCustomerServiceWidget", "close"},
};

QList<QWidget *> visibleWindows(const char *className)
{
    QList<QWidget *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->inherits(className))
            windows.append(widget);
    }
    for (QWidget *widget : QApplication::allWidgets()) {
        if (!widget->isWindow() && widget->isVisible() && widget->inherits(className))
            windows.append(widget);
    }
    return windows;
}

QStackedWidget *pages(QWidget *dialog)
{
    return dialog ? dialog->findChild<QStackedWidget *>() : nullptr;
}

QString visibleText(QWidget *widget)
{
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    return QString();
}

bool matches(QWidget *widget, const QString &objectName, const QString &text)
{
    if (!widget->isVisible() || !widget->isEnabled())
        return false;
    if (!objectName.isEmpty())
        return widget->objectName() == objectName;
    const QString shown = visibleText(widget);
    return text.endsWith(QLatin1Char('*')) ? shown.startsWith(text.chopped(1)) : shown == text;
}

QWidget *findIn(const QList<QWidget *> &windows, const QString &objectName, const QString &text)
{
    for (QWidget *window : windows) {
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            if ((qobject_cast<QAbstractButton *>(widget) || qobject_cast<QLabel *>(widget))
                && matches(widget, objectName, text))
                return widget;
        }
    }
    return nullptr;
}

bool pageShown(int page)
{
    QStackedWidget *stack = pages(KPluginUiProbe::dialog());
    return stack && stack->currentIndex() == page && visibleWindows("KExportLoadingTips").isEmpty();
}

} // namespace

namespace KPluginUiProbe {

QStringList stateNames()
{
    return {QStringLiteral("home"), QStringLiteral("overlay"), QStringLiteral("success"), QStringLiteral("failure"),
            QStringLiteral("help"), QStringLiteral("contact"), QStringLiteral("closed"), QStringLiteral("backed-up")};
}

QWidget *dialog()
{
    const QList<QWidget *> dialogs = visibleWindows("KVantileDlg");
    return dialogs.isEmpty() ? nullptr : dialogs.last();
}

bool isInState(const QString &state)
{
    if (state == QLatin1String("home"))
        return pageShown(HomePage);
    if (state == QLatin1String("success"))
        return pageShown(SuccessPage);
    if (state == QLatin1String("failure"))
        return pageShown(FailurePage);
    if (state == QLatin1String("overlay"))
        return !visibleWindows("KExportLoadingTips").isEmpty();
    if (state == QLatin1String("help"))
        return !visibleWindows("KCustomerServiceWidget").isEmpty();
    if (state == QLatin1String("contact"))
        return !visibleWindows("KQrCodeWidget").isEmpty();
    if (state == QLatin1String("closed"))
        return !dialog();
    if (state == QLatin1String("backed-up")) {
        // The cloud row names where the copy lies once the cloud service has made it.
        const auto *location = dialog() ? dialog()->findChild<QAbstractButton *>(QStringLiteral("cloudPathButton")) : nullptr;
        return pageShown(SuccessPage) && location && location->isVisible() && !location->toolTip().isEmpty();
    }
    return false;
}

QString describeState()
{
    QStringList states;
    for (const QString &state : stateNames()) {
        if (isInState(state))
            states << state;
    }
    return states.isEmpty() ? QStringLiteral("no known state") : states.join(QStringLiteral(", "));
}

QStringList targetNames()
{
    QStringList names;
    for (const KTarget &target : Targets)
        names << QString::fromLatin1(target.alias);
    return names;
}

QWidget *findTarget(const QString &target)
{
    QList<QWidget *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            windows.append(widget);
    }
    if (target.startsWith(QLatin1Char('#')))
        return findIn(windows, target.mid(1), QString());
    if (target.size() >= 2 && target.startsWith(QLatin1Char('"')) && target.endsWith(QLatin1Char('"')))
        return findIn(windows, QString(), target.mid(1, target.size() - 2));
    for (const KTarget &known : Targets) {
        if (target != QLatin1String(known.alias))
            continue;
        const QList<QWidget *> windows = known.windowClass ? visibleWindows(known.windowClass)
                                                           : (dialog() ? QList<QWidget *>{dialog()} : QList<QWidget *>{});
        return findIn(windows, QString::fromLatin1(known.objectName), QString());
    }
    return nullptr;
}

QLineEdit *directoryField()
{
    QWidget *shown = dialog();
    return shown ? shown->findChild<QLineEdit *>(QStringLiteral("dirEdit")) : nullptr;
}

void click(QWidget *control)
{
    if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        button->click();
        return;
    }
    // A link in a label answers to a press and release over it, as the mouse gives them.
    const QPoint centre = control->rect().center();
    const QPoint global = control->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(control, &press);
    QApplication::sendEvent(control, &release);
}

QImage grabWindowArea(QWidget *window)
{
    // A step's last change may still wait in the queue for its layout and its painting,
    // which the user sees a moment later: the picture shows that moment. What those events
    // change (a link's new text) asks for its layout again, in the queue after them, and
    // the new layout for its painting, which a real screen shows only once it is done.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        const QRect frame = window->frameGeometry();
        QScreen *screen = window->screen();
        const QImage shot = screen ? screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).toImage()
                                   : QImage();
        if (!shot.isNull())
            return shot;
    }
    // Without a real screen, paint the windows from the bottom up: the host's window, the
    // dialog, then the windows over it.
    const QRect area = window->geometry();
    QImage composed(area.size(), QImage::Format_RGB32);
    composed.fill(Qt::black);
    QPainter painter(&composed);
    const auto paint = [&](QWidget *widget) {
        painter.drawPixmap(widget->mapToGlobal(QPoint()) - area.topLeft(), widget->grab());
    };
    paint(window);
    for (const char *className : {"KVantileDlg", "KExportLoadingTips", "KCustomerServiceWidget", "KQrCodeWidget"}) {
        for (QWidget *widget : visibleWindows(className)) {
            if (widget->isWindow())
                paint(widget);
        }
    }
    return composed;
}

} // namespace KPluginUiProbe
