// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kpopplerthreads_p.h"

#include <QByteArray>
#include <QImage>

#include <poppler-qt5.h>

#include <memory>
#include <mutex>

namespace {

// One blank page of 1 x 1 pt.
QByteArray blankPage()
{
    // The references 2 0 R and 3 0 R depend on this order, as the loop numbers the objects from 1.
    const QByteArray objects[] = {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                  "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 1 1] >>"};
    QByteArray pdf = "%PDF-1.4\n";
    QByteArray offsets;
    int number = 0;
    for (const QByteArray &object : objects) {
        // The size before the object is appended is its byte offset: 9 for the first, just past
        // the header, padded to 0000000009 because xref entries have a fixed width.
        offsets += QByteArray::number(pdf.size()).rightJustified(10, '0') + " 00000 n \n";
        pdf += QByteArray::number(++number) + " 0 obj\n" + object + "\nendobj\n";
    }
    const QByteArray table = QByteArray::number(pdf.size());
    return pdf + "xref\n0 4\n0000000000 65535 f \n" + offsets + "trailer\n<< /Size 4 /Root 1 0 R >>\nstartxref\n" + table
           + "\n%%EOF\n";
}

} // namespace

void KPopplerThreads::prepare()
{
    static std::once_flag prepared;
    // Threads that arrive during the first call block here until it ends, so none goes on to draw
    // too early.
    std::call_once(prepared, [] {
        const std::unique_ptr<Poppler::Document> document(Poppler::Document::loadFromData(blankPage()));
        const std::unique_ptr<Poppler::Page> page(document ? document->page(0) : nullptr);
        // At 72 dpi a point is one pixel, so 1 x 1 covers the page.
        if (page)
            page->renderToImage(72, 72, 0, 0, 1, 1);
    });
}
