// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kvantiledlg.h"

#include "kdialogstyles.h"
#include "kexportloadingtips.h"
#include "kplacementkeeper.h"
#include "kvantiledlg_p.h"
#include "kvantiletitlewidget.h"

#include <cloudhelper.h>
#include <elapsedsecondstext.h>
#include <fittotext.h>
#include <kaccessiblemarks.h>
#include <kdpiscaling.h>
#include <kfocusring.h>
#include <klocalizedresources.h>
#include <postusageevent.h>
#include <usageevents.h>

#include <kliteshadowborder.h>

#include <QApplication>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWindow>

using namespace KDialogParts;

namespace {

// A page of the stack before anything is built on it.
QWidget *newPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    new QVBoxLayout(page);
    return page;
}

} // namespace

KVantileDlg::KVantileDlg(QWidget *parent)
    : QDialog(parent)
    , m_pTranslator(std::make_unique<KLocalizedResources>())
{
    // Before the first window that screen readers are told something of.
    new KAccessibleMarks(this);
    m_pLoadingTips = new KExportLoadingTips(this);
    connect(m_pLoadingTips, &KExportLoadingTips::closeTips, this, &KVantileDlg::onCancelExport);
    setFocusPolicy(Qt::NoFocus);
    m_strCloudDir = tr("cloud/app/vantile");
    connect(CloudHelper::instance(), &CloudHelper::loginFinished, this, &KVantileDlg::onLoginFinished);

    QHash<QString, QString> params{{UsageKey::Type, UsageValue::ShowHomepage}};
    postUsageEvent(UsageEvent::Show, params, true);
    m_dOpenMs = nowMs();
    initUI();
}

// The translator goes first, before the base class destroys the pages.
KVantileDlg::~KVantileDlg() = default;

void KVantileDlg::initUI()
{
    new KLiteShadowBorder(this, this, false, 10);
    m_pPlacementKeeper = new KPlacementKeeper(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    // A dialog rather than a plain window, so the window manager keeps it above the host's
    // window (transient for it) instead of letting a click on the host bury it.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    resize(dpiScaledSize(640, 480));

    m_pStackedWidget = new QStackedWidget(this);
    m_pStackedWidget->setStyleSheet(
        QStringLiteral("QStackedWidget{border-top: %1px solid #EEEEEE}").arg(dpiStyleNumber(1)));
    QWidget *homePage = newPage(m_pStackedWidget);
    m_pStackedWidget->insertWidget(0, homePage);
    initSuccessPage();
    initFailPage();
    m_pStackedWidget->setCurrentIndex(0);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Each page sets the dialog's size; the home page's fixed preview must not keep the
    // smaller failure page from shrinking it.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    setAutoFillBackground(true);
    setStyleSheet(KDialogStyles::dialog());

    auto *titleBar = new KVantileTitleWidget(this);
    titleBar->setFixedHeight(dpiScaledInt(52));
    connect(titleBar, &KVantileTitleWidget::titleMousePress, this, &KVantileDlg::onMousePress);
    connect(titleBar, &KVantileTitleWidget::titleMouseMove, this, &KVantileDlg::onMouseMove);
    connect(titleBar, &KVantileTitleWidget::titleMouseRelease, this, &KVantileDlg::onMouseRelease);
    connect(titleBar, &KVantileTitleWidget::closeWindow, this, &KVantileDlg::onCloseClicked);
    // What a screen reader announces is what the title bar shows.
    setWindowTitle(titleBar->title());

    initHomePage(homePage, static_cast<QVBoxLayout *>(homePage->layout()));

    layout->addWidget(titleBar);
    layout->addWidget(m_pStackedWidget);

    new KFocusRing(this);
    connect(m_pStackedWidget, &QStackedWidget::currentChanged, this, &KVantileDlg::focusPageDefault);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &KVantileDlg::keepTheKeys);
    focusPageDefault(m_pStackedWidget->currentIndex());
    resize(sizeForPage(0, dpiScaledSize(640, 480)));
}

QSize KVantileDlg::sizeForPage(int index, const QSize &leastSize) const
{
    // Each page has its own size, so the stack's minimum (that of its largest page)
    // is not asked: only what the title bar and this page need.
    const auto *titleBar = findChild<KVantileTitleWidget *>();
    const QWidget *page = m_pStackedWidget->widget(index);
    QSize needed = page->minimumSizeHint();
    needed.setWidth(qMax(needed.width(), titleBar->minimumSizeHint().width()));
    // A line that wraps needs the height of its lines at the width the page gets.
    const int width = grownToContents(leastSize, needed).width();
    if (page->hasHeightForWidth())
        needed.setHeight(qMax(needed.height(), page->heightForWidth(width)));
    // The stack's frame is its top border.
    needed.rheight() += m_pStackedWidget->frameWidth() + titleBar->height();
    return grownToContents(leastSize, needed);
}

void KVantileDlg::focusPageDefault(int page)
{
    QWidget *shown = m_pStackedWidget->widget(page);
    for (auto *button : shown->findChildren<QPushButton *>()) {
        if (!button->property(PageDefaultProperty).toBool())
            continue;
        button->setDefault(true);
        button->setFocus();
        return;
    }
}

void KVantileDlg::keepTheKeys(QWindow *focused)
{
    // Some window managers hand the keys of the overlay, when it goes, to the host's
    // window, which the dialog blocks.
    if (focused && isVisible() && parentWidget() && focused == parentWidget()->window()->windowHandle())
        activateWindow();
}

void KVantileDlg::resizeAroundCentre(const QSize &size)
{
    QRect frame(QPoint(), size);
    frame.moveCenter(geometry().center());
    setGeometry(frame);
}

void KVantileDlg::onCloseClicked()
{
    QHash<QString, QString> params{{UsageKey::UserClick, UsageValue::Close},
                                   {UsageKey::Time, elapsedSecondsText(m_dOpenMs)}};
    postUsageEvent(UsageEvent::ClickButton, params, true);
    close();
}

void KVantileDlg::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // QDialog has just centred the dialog over the host's window.
    if (!e->spontaneous())
        m_pPlacementKeeper->setPlacement(pos());
}

void KVantileDlg::done(int result)
{
    if (m_nExportCalls == 0) {
        QDialog::done(result);
        return;
    }
    // The export calls back into this dialog when it returns; the close waits for that,
    // and asks the export to stop at its next slide.
    if (!m_bCloseDeferred && !m_bCancel)
        onCancelExport();
    m_bCloseDeferred = true;
    m_nDeferredResult = result;
}

void KVantileDlg::beginExportCall()
{
    ++m_nExportCalls;
}

void KVantileDlg::endExportCall()
{
    if (--m_nExportCalls > 0 || !m_bCloseDeferred)
        return;
    m_bCloseDeferred = false;
    done(m_nDeferredResult);
}
