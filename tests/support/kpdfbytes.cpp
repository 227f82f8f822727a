// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kpdfbytes.h"

// Builds the file front to back, noting each object's byte position just before appending it, so
// that the cross-reference table matches. The first object must be the catalogue, since the
// trailer names object 1 as the root.
QByteArray pdfOfObjects(const QVector<QByteArray> &objects)
{
    QByteArray pdf = "%PDF-1.4\n";
    QByteArray offsets;
    for (int i = 0; i < objects.size(); ++i) {
        // Entries must be 20 bytes long; the first object follows the 9-byte header, so its entry
        // starts with 0000000009.
        offsets += QByteArray::number(pdf.size()).rightJustified(10, '0') + " 00000 n \n";
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const QByteArray table = QByteArray::number(pdf.size());
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n" + offsets;
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" + table
           + "\n%%EOF\n";
    return pdf;
}
