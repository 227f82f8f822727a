// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "knotestext_p.h"

#include <QStringList>
#include <QXmlStreamReader>

QString KNotesText::read(const QByteArray &notesXml)
{
    QXmlStreamReader xml(notesXml);
    QStringList paragraphs;
    int shapeDepth = 0; // depth of the body placeholder's shape element, 0 outside it
    int depth = 0;
    bool found = false;
    while (!xml.atEnd() && !found) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            found = shapeDepth == depth && shapeDepth > 0;
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        ++depth;
        const QStringRef name = xml.name();
        if (name == QLatin1String("sp")) {
            // Negative until the shape shows itself the body: its kind comes before its text.
            shapeDepth = -depth;
        } else if (name == QLatin1String("ph") && shapeDepth < 0) {
            if (xml.attributes().value(QLatin1String("type")) == QLatin1String("body"))
                shapeDepth = -shapeDepth;
        } else if (shapeDepth > 0 && name == QLatin1String("p")) {
            paragraphs.append(QString());
        } else if (shapeDepth > 0 && name == QLatin1String("br") && !paragraphs.isEmpty()) {
            paragraphs.last() += QLatin1Char('\v');
        } else if (shapeDepth > 0 && name == QLatin1String("t") && !paragraphs.isEmpty()) {
            paragraphs.last() += xml.readElementText(QXmlStreamReader::SkipChildElements);
            --depth; // readElementText consumed the end element
        }
    }
    if (xml.hasError())
        return QString();
    while (!paragraphs.isEmpty() && paragraphs.last().isEmpty())
        paragraphs.removeLast();
    return paragraphs.join(QLatin1Char('\r'));
}
