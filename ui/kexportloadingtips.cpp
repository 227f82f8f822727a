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
#include <QPushButton>
#include <QShortcut>
#include <QWindow>

namespace {

// Dark enough that white text over it, even where the page below is white, keeps a
// contrast of over 4.5 : 1; also update tst_kexportloadingtips if this changes.
const QColor TranslucentStrip(0, 0, 0, 200);
const QColor StripOverLightPage(54, 54, 54);

// A number as wide as any of as many digits as `count` has can be in `metrics`.
QString widestNumber(int count, const QFontMetrics &metrics)
{
    QChar widest = QLatin1Char('0');
    for (char digit = '1'; digit <= '9'; ++digit) {
        if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widest))
            widest = QLatin1Char(digit);
    }
    return QString(QString::number(count).size(), widest);
}

} // namespace

KExportLoadingTips::KExportLoadingTips(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    // Before anything could make Qt describe the overlay to a screen reader.
    KAccessibleMarks::mark(this, KAccessibleMarks::Busy);
    setMouseTracking(true);
    // Without a compositor a see-through window shows, until its first paint, what was
    // under it when it opened: an opaque one is drawn whole from its first frame.
    setAttribute(Qt::WA_TranslucentBackground, translucentWindowsShown());
    setWindowModality(Qt::WindowModal);
    initUI();
    setAccessibleName(m_pTipsLabel->text());
}

void KExportLoadingTips::initUI()
{
    // Its texts at the dialog's scale, not at the system's.
    QFont font = this->font();
    font.setPixelSize(dpiScaledInt(12));
    setFont(font);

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

    // A button drawn as a link, so that screen readers offer it as one to press. Its blue
    // is light enough to stand out from the dark strip (over 4.5 : 1). It takes no focus:
    // an Enter still held from starting the export must not cancel it; Esc is the key.
    m_pCancelLabel = new QPushButton(tr("%1cancel%2").arg(QString(), QString()), this);
    m_pCancelLabel->setObjectName(QStringLiteral("cancelLabel"));
    m_pCancelLabel->setFocusPolicy(Qt::NoFocus);
    m_pCancelLabel->setCursor(Qt::PointingHandCursor);
    m_pCancelLabel->setStyleSheet(
        QStringLiteral("QPushButton{border:none; padding:0px; background:transparent; color:#8ab4f8;}"
                       "QPushButton:hover{text-decoration:underline;}"));
    connect(m_pCancelLabel, &QPushButton::clicked, this, &KExportLoadingTips::onCloseBtnClicked);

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

void KExportLoadingTips::setSlideCount(int count)
{
    // Room for the longest count from the first frame: a strip that grew once shown was
    // drawn torn for a moment.
    const QString widest = widestNumber(count, m_pProgressLabel->fontMetrics());
    m_pProgressLabel->setMinimumWidth(0);
    m_pProgressLabel->setText(tr("Slide %1 of %2").arg(widest, widest));
    m_pProgressLabel->setMinimumWidth(m_pProgressLabel->sizeHint().width());
    m_pProgressLabel->setText(QString());
    m_pProgressLabel->setVisible(count > 0);
    adjustSize();
}

void KExportLoadingTips::showSlideProgress(int slide, int count)
{
    m_pProgressLabel->setText(tr("Slide %1 of %2").arg(slide).arg(count));
    if (!m_pProgressLabel->isHidden() && m_pProgressLabel->width() >= m_pProgressLabel->sizeHint().width())
        return;
    // A count it was not told of: the strip grows on both sides, staying where it was put.
    const QPoint centre = geometry().center();
    m_pProgressLabel->setMinimumWidth(m_pProgressLabel->sizeHint().width());
    m_pProgressLabel->show();
    adjustSize();
    if (isVisible())
        move(centre - rect().center());
}

void KExportLoadingTips::showEvent(QShowEvent *e)
{
    // Window systems that leave a new window where the program puts it (X11 without a
    // window manager, offscreen) would open it in a corner of the screen: open it centred
    // over the dialog, and keep that place for later showings.
    if (!testAttribute(Qt::WA_Moved) && parentWidget())
        move(parentWidget()->window()->geometry().center() - rect().center());
    QWidget::showEvent(e);
}

void KExportLoadingTips::setVisible(bool visible)
{
    const bool neverShown = !visible && windowHandle() && !windowHandle()->isExposed();
    QWidget::setVisible(visible);
    // Hidden before the window system showed it (an export that ended at once), the
    // window would still be shown and given the keys when that arrives, after it has
    // gone: the keys then went nowhere. Its window goes with it, made anew next time.
    if (neverShown)
        destroy();
}

void KExportLoadingTips::onCloseBtnClicked()
{
    hide();
    m_pTipsLabel->setText(tr("Exporting picture ppt, please wait"));
    emit closeTips();
}
