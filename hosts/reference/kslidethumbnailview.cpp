// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kslidethumbnailview.h"

#include <khostdocument.h>

#include <QPainter>

namespace {

constexpr int ThumbnailWidth = 192;
// While the renderer is busy converting, look again this often.
constexpr int WaitingPollMs = 50;

QPixmap placeholder(const QSize &size)
{
    QPixmap pixmap(size);
    pixmap.fill(QColor(0xEE, 0xEE, 0xEE));
    return pixmap;
}

// A white slide must not melt into the list around it.
QPixmap framed(const QImage &picture)
{
    QPixmap pixmap = QPixmap::fromImage(picture);
    QPainter painter(&pixmap);
    painter.setPen(QColor(0xBB, 0xBB, 0xBB));
    // The outline of drawRect falls one pixel beyond the rectangle's width and height, so the
    // rectangle is shrunk by one to keep the right and bottom edges inside the pixmap.
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return pixmap;
}

} // namespace

KSlideThumbnailView::KSlideThumbnailView(QWidget *parent)
    : QListWidget(parent)
{
    setObjectName(QStringLiteral("slideThumbnails"));
    setViewMode(QListView::IconMode);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    setSpacing(8);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setStyleSheet(QStringLiteral("QListWidget { background: #E9E9E9; }"));
    // Each timeout draws at most one thumbnail, and drawNext starts the timer again only while
    // there is more to do, so an idle view costs no wake-ups.
    m_drawTimer.setSingleShot(true);
    connect(&m_drawTimer, &QTimer::timeout, this, &KSlideThumbnailView::drawNext);
}

void KSlideThumbnailView::setDocument(const std::shared_ptr<KHostDocument> &document)
{
    m_drawTimer.stop();
    clear();
    m_pDocument = document;
    // Sized before the items are added, because nextInView indexes it by item row.
    m_drawn.fill(false, document ? document->slideCount() : 0);
    m_nDrawn = 0;
    m_bConvertingReported = false;
    m_bFailed = false;
    if (!document)
        return;
    const QSize size = thumbnailSize();
    setIconSize(size);
    const QPixmap empty = placeholder(size);
    for (int i = 0; i < document->slideCount(); ++i) {
        const QString label = document->slideAt(i).bHidden ? tr("%1 (hidden)").arg(i + 1) : QString::number(i + 1);
        addItem(new QListWidgetItem(QIcon(empty), label));
    }
    document->prepareRenderingInBackground();
    scheduleDrawing();
}

bool KSlideThumbnailView::isUpToDate() const
{
    // A hidden view counts as not up to date, since drawNext draws nothing until it is shown.
    return m_pDocument && !m_bFailed && isVisible() && nextInView() < 0;
}

void KSlideThumbnailView::showEvent(QShowEvent *event)
{
    QListWidget::showEvent(event);
    scheduleDrawing();
}

void KSlideThumbnailView::resizeEvent(QResizeEvent *event)
{
    QListWidget::resizeEvent(event);
    scheduleDrawing();
}

void KSlideThumbnailView::scrollContentsBy(int dx, int dy)
{
    QListWidget::scrollContentsBy(dx, dy);
    scheduleDrawing();
}

void KSlideThumbnailView::scheduleDrawing()
{
    // A timer already running is left alone, so scrolling during a conversion does not cut the
    // polling delay short.
    if (m_pDocument && !m_bFailed && !m_drawTimer.isActive())
        m_drawTimer.start(0);
}

int KSlideThumbnailView::nextInView() const
{
    const QRect view = viewport()->rect();
    for (int i = 0; i < count(); ++i) {
        if (!m_drawn[i] && visualItemRect(item(i)).intersects(view))
            return i;
    }
    return -1;
}

QSize KSlideThumbnailView::thumbnailSize() const
{
    const qint64 width = m_pDocument->slideWidthEmu();
    const qint64 height = m_pDocument->slideHeightEmu();
    if (width <= 0 || height <= 0)
        return QSize(ThumbnailWidth, ThumbnailWidth * 9 / 16);
    // The height follows the slide's proportions: 12192000 × 6858000 gives 192 × 108. At least one
    // pixel remains for an extremely wide slide.
    return QSize(ThumbnailWidth, qMax(1, int(ThumbnailWidth * height / width)));
}

void KSlideThumbnailView::drawNext()
{
    // Returns without starting the timer again; for a hidden view, showEvent resumes the drawing.
    if (!m_pDocument || m_pDocument->isClosed() || !isVisible())
        return;
    const int next = nextInView();
    if (next < 0) {
        emit upToDate();
        return;
    }
    if (!m_pDocument->isRenderReady(next)) {
        // Reported at most once per document, and not after a first thumbnail has been drawn.
        if (!m_bConvertingReported && m_nDrawn == 0) {
            m_bConvertingReported = true;
            emit converting();
        }
        m_drawTimer.start(WaitingPollMs);
        return;
    }
    const QImage picture = m_pDocument->renderPreview(next, iconSize());
    if (picture.isNull()) {
        // Stays set until the next setDocument, so scrolling or resizing does not try the failed
        // slide again.
        m_bFailed = true;
        emit failed(m_pDocument->renderError());
        return;
    }
    item(next)->setIcon(QIcon(framed(picture)));
    m_drawn[next] = true;
    ++m_nDrawn;
    emit progress(m_nDrawn, count());
    // Goes back through the event loop before the next slide. After the last one in view, this
    // extra turn finds nothing left and emits upToDate.
    m_drawTimer.start(0);
}
