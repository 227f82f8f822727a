// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kvantiledlg.h"

#include "kdirectorychooser.h"
#include "kexportloadingtips.h"
#include "kvantiletitlewidget.h"

#include <elapsedsecondstext.h>
#include <kdpiscaling.h>
#include <klocalizedresources.h>
#include <postusageevent.h>
#include <usageevents.h>

#include <kliteshadowborder.h>

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

double nowMs()
{
    return double(QDateTime::currentMSecsSinceEpoch());
}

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
    m_pLoadingTips = new KExportLoadingTips(this);
    connect(m_pLoadingTips, &KExportLoadingTips::closeTips, this, &KVantileDlg::onCancelExport);
    setFocusPolicy(Qt::NoFocus);
    m_strCloudDir = tr("cloud/app/vantile");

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
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(tr("Export Vantile"));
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
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("background-color: #F9F8F8"));

    auto *titleBar = new KVantileTitleWidget(this);
    titleBar->setFixedHeight(dpiScaledInt(52));
    connect(titleBar, &KVantileTitleWidget::titleMousePress, this, &KVantileDlg::onMousePress);
    connect(titleBar, &KVantileTitleWidget::titleMouseMove, this, &KVantileDlg::onMouseMove);
    connect(titleBar, &KVantileTitleWidget::titleMouseRelease, this, &KVantileDlg::onMouseRelease);
    connect(titleBar, &KVantileTitleWidget::closeWindow, this, &KVantileDlg::onCloseClicked);

    initHomePage(homePage, static_cast<QVBoxLayout *>(homePage->layout()));

    layout->addWidget(titleBar);
    layout->addWidget(m_pStackedWidget);
}

void KVantileDlg::initHomePage(QWidget *, QVBoxLayout *)
{
}

void KVantileDlg::initSuccessPage()
{
    QWidget *page = newPage(this);
    if (m_pStackedWidget)
        m_pStackedWidget->insertWidget(1, page);
}

void KVantileDlg::initFailPage()
{
    QWidget *page = newPage(this);
    if (m_pStackedWidget)
        m_pStackedWidget->insertWidget(2, page);
}

void KVantileDlg::onMouseMove(QMouseEvent *e)
{
    if (!m_bDragging || e->buttons() != Qt::LeftButton)
        return;
    move(e->globalPos() - m_dragOffset);
    m_dragOffset = e->globalPos() - pos();
}

void KVantileDlg::onMousePress(QMouseEvent *e)
{
    m_bDragging = true;
    m_dragOffset = e->globalPos() - pos();
}

void KVantileDlg::onMouseRelease(QMouseEvent *)
{
    m_bDragging = false;
}

void KVantileDlg::onExportClicked()
{
}

void KVantileDlg::onSelectDirClicked()
{
    const QString chosen = chooseExistingDirectory(this, tr("Select directory"),
                                                   m_pDirEdit ? m_pDirEdit->text() : QString(),
                                                   QFileDialog::ShowDirsOnly);
    if (chosen.isEmpty() || !m_pDirEdit)
        return;
    m_pDirEdit->setText(QDir::toNativeSeparators(chosen));
    // Marked from the end back to the start, so a long path shows its beginning.
    m_pDirEdit->home(true);
    m_pDirEdit->setToolTip(m_pDirEdit->text());
}

void KVantileDlg::onOpenBtnClicked()
{
}

void KVantileDlg::onFailBackClicked()
{
}

void KVantileDlg::onLocalDirClicked()
{
}

void KVantileDlg::onCloudDirClicked()
{
}

void KVantileDlg::onCancelExport()
{
    m_bCancel = true;
    QHash<QString, QString> params{{UsageKey::Outcome, UsageValue::Cancel},
                                   {UsageKey::Time, elapsedSecondsText(m_dExportStartMs)}};
    postUsageEvent(UsageEvent::EndExport, params, false);
}

void KVantileDlg::onCloseClicked()
{
    QHash<QString, QString> params{{UsageKey::UserClick, UsageValue::Close},
                                   {UsageKey::Time, elapsedSecondsText(m_dOpenMs)}};
    postUsageEvent(UsageEvent::ClickButton, params, true);
    close();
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
