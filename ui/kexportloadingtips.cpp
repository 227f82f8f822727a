// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kexportloadingtips.h"

#include <kaccessiblemarks.h>
#include <kdpiscaling.h>
#include <kresourcepaths.h>
#include <translucentwindows.h>

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QShortcut>

namespace {

// Dark enough that white text over it, even where the page below is white, keeps a
// contrast of over 4.5 : 1; also update tst_kexportloadingtips if this changes.
const QColor TranslucentStrip(0, 0, 0, 200);
const QColor StripOverLightPage(54, 54, 54);

} // namespace

KExportLoadingTips::KExportLoadingTips(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    // Before anything could make Qt describe the overlay to a screen reader.
    KAccessibleMarks::mark(this, KAccessibleMarks::Busy);
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowModality(Qt::WindowModal);
    initUI();
    setAccessibleName(m_pTipsLabel->text());
}

void KExportLoadingTips::initUI()
{
    m_pTipsLabel = new QLabel(this);
    m_pTipsLabel->setObjectName(QStringLiteral("tipsLabel"));
    m_pTipsLabel->setText(tr("Exporting picture ppt, please wait"));
    QPalette palette = m_pTipsLabel->palette();
    m_pTipsLabel->setAttribute(Qt::WA_TranslucentBackground);
    palette.setColor(QPalette::WindowText, Qt::white);
    m_pTipsLabel->setPalette(palette);

    m_pProgressLabel = new QLabel(this);
    m_pProgressLabel->setObjectName(QStringLiteral("progressLabel"));
    m_pProgressLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_pProgressLabel->setPalette(palette);
    m_pProgressLabel->hide();

    // Never stopped: its frame timer keeps events coming while the export runs.
    auto *movie = new QMovie(getIconPath(QStringLiteral("loading"), QStringLiteral(".gif")), QByteArray(), this);
    auto *spinner = new QLabel(this);
    KAccessibleMarks::mark(spinner, KAccessibleMarks::Decorative);
    spinner->setObjectName(QStringLiteral("spinnerLabel"));
    spinner->setAttribute(Qt::WA_TranslucentBackground);
    spinner->setMovie(movie);
    spinner->setAlignment(Qt::AlignCenter);
    spinner->setFixedSize(dpiScaledSize(16, 16));
    movie->setScaledSize(spinner->size());
    movie->start();

    // Qt's rich text ignores "size"; the link keeps the label's font size. Its blue is
    // light enough to stand out from the dark strip (over 4.5 : 1).
    const QString openingTag =
        QStringLiteral("<a href=\"login\" style=\"text-decoration:none; color:#8ab4f8; size:%1px;\">")
            .arg(dpiStyleNumber(14));
    m_pCancelLabel = new QLabel(tr("%1cancel%2").arg(openingTag).arg(QStringLiteral("</a>")), this);
    m_pCancelLabel->setObjectName(QStringLiteral("cancelLabel"));
    m_pCancelLabel->setAttribute(Qt::WA_TranslucentBackground);
    connect(m_pCancelLabel, &QLabel::linkActivated, this, &KExportLoadingTips::onCloseBtnClicked);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(spinner);
    layout->addWidget(m_pTipsLabel);
    layout->addWidget(m_pProgressLabel);
    layout->addWidget(m_pCancelLabel);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    resize(dpiScaledSize(260, 30));

    // Window managers differ in whether the overlay or the dialog it blocks has the keys;
    // Esc is the application's while the overlay is shown, and cancels the export rather
    // than closing the dialog.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::ApplicationShortcut);
    connect(escape, &QShortcut::activated, this, &KExportLoadingTips::onCloseBtnClicked);
}

void KExportLoadingTips::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Without a compositor the see-through parts come out black: the strip is then drawn
    // opaque, square, in the shade it has over the dialog's light page.
    if (!translucentWindowsShown()) {
        painter.fillRect(rect(), StripOverLightPage);
        return;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(TranslucentStrip);
    painter.setRenderHint(QPainter::Antialiasing);
    const double radius = 3 * dpiScaleFactor();
    painter.drawRoundedRect(rect(), radius, radius, Qt::AbsoluteSize);
}

void KExportLoadingTips::closeEvent(QCloseEvent *e)
{
    e->ignore();
}

void KExportLoadingTips::showSlideProgress(int slide, int count)
{
    m_pProgressLabel->setText(tr("Slide %1 of %2").arg(slide).arg(count));
    if (!m_pProgressLabel->isHidden())
        return;
    // The strip grows by the count: it grows on both sides, staying where it was put.
    const QPoint centre = geometry().center();
    m_pProgressLabel->show();
    adjustSize();
    if (isVisible())
        move(centre - rect().center());
}

void KExportLoadingTips::showEvent(QShowEvent *e)
{
    // A new export has drawn nothing yet.
    m_pProgressLabel->hide();
    // Window systems that leave a new window where the program puts it (X11 without a
    // window manager, offscreen) would open it in a corner of the screen: open it centred
    // over the dialog, and keep that place for later showings.
    if (!testAttribute(Qt::WA_Moved) && parentWidget())
        move(parentWidget()->window()->geometry().center() - rect().center());
    QWidget::showEvent(e);
}

void KExportLoadingTips::onCloseBtnClicked()
{
    hide();
    m_pTipsLabel->setText(tr("Exporting picture ppt, please wait"));
    emit closeTips();
}
