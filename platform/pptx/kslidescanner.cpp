// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kslidescanner_p.h"

#include "kmetricfonts_p.h"
#include "kthemefonts_p.h"

#include <kpptxreader.h>

#include <QXmlStreamReader>

namespace {

bool isDrawingNamespace(const QStringRef &uri)
{
    return uri == QLatin1String("http://schemas.openxmlformats.org/drawingml/2006/main")
           || uri == QLatin1String("http://purl.oclc.org/ooxml/drawingml/main");
}

bool isPresentationNamespace(const QStringRef &uri)
{
    return uri == QLatin1String("http://schemas.openxmlformats.org/presentationml/2006/main")
           || uri == QLatin1String("http://purl.oclc.org/ooxml/presentationml/main");
}

// A text run: what it says and the typefaces its properties name per script.
struct KRun
{
    QString strText;
    QString typefaces[3];
};

// The scripts a run's text is drawn in, as presentation programs pick the typeface:
// East Asian letters from the East Asian one, right-to-left and Indic scripts from the
// complex one, everything else (digits and punctuation too) from the Latin one.
void scriptsOf(const QString &text, bool used[3])
{
    bool visible = false;
    for (const uint code : text.toUcs4()) {
        switch (QChar::script(code)) {
        case QChar::Script_Han:
        case QChar::Script_Hiragana:
        case QChar::Script_Katakana:
        case QChar::Script_Hangul:
        case QChar::Script_Bopomofo:
        case QChar::Script_Yi:
            used[KThemeFonts::EastAsian] = true;
            break;
        case QChar::Script_Common:
        case QChar::Script_Inherited:
        case QChar::Script_Latin:
        case QChar::Script_Greek:
        case QChar::Script_Cyrillic:
            visible = visible || !QChar::isSpace(code);
            break;
        default:
            used[KThemeFonts::Complex] = true;
        }
    }
    used[KThemeFonts::Latin] = visible;
}

void addRunFonts(const KRun &run, const KThemeFonts &theme, bool title, QStringList *fonts)
{
    bool used[3] = {false, false, false};
    scriptsOf(run.strText, used);
    for (int script = 0; script < 3; ++script) {
        if (!used[script])
            continue;
        // Without a typeface of its own, text takes the theme's heading or body family.
        const QString family = run.typefaces[script].isEmpty()
                                   ? (title ? theme.major[script] : theme.minor[script])
                                   : theme.resolve(run.typefaces[script]);
        // Decks often name a Latin family for East Asian text; every program draws such
        // text from a font that has the letters, so that is no loss.
        if (script == KThemeFonts::EastAsian && !KMetricFonts::equivalents(family).isEmpty())
            continue;
        if (!family.isEmpty() && !fonts->contains(family))
            fonts->append(family);
    }
}

// A link or an action a click or hover on the shape or text would follow.
bool isHyperlink(const QXmlStreamAttributes &attributes)
{
    for (const QXmlStreamAttribute &attribute : attributes) {
        if (attribute.name() == QLatin1String("id") && !attribute.value().isEmpty())
            return true;
        if (attribute.name() == QLatin1String("action") && !attribute.value().isEmpty()
            && attribute.value() != QLatin1String("ppaction://noaction"))
            return true;
    }
    return false;
}

} // namespace

void KSlideScanner::scan(QXmlStreamReader &xml, const KThemeFonts &theme, KPptxSlide *slide)
{
    const QStringRef show = xml.attributes().value(QLatin1String("show"));
    slide->bHidden = show == QLatin1String("0") || show == QLatin1String("false");
    bool titleShape = false;
    bool inTransition = false;
    bool inRun = false;
    KRun run;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        const QStringRef name = xml.name();
        if (token == QXmlStreamReader::EndElement) {
            inTransition = inTransition && name != QLatin1String("transition");
            if (inRun && (name == QLatin1String("r") || name == QLatin1String("fld"))
                && isDrawingNamespace(xml.namespaceUri())) {
                addRunFonts(run, theme, titleShape, &slide->requestedFonts);
                inRun = false;
            }
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        // An effect inside the transition element; without one the slide just appears.
        slide->bTransition = slide->bTransition || inTransition;
        if (isDrawingNamespace(xml.namespaceUri())) {
            if (name == QLatin1String("r") || name == QLatin1String("fld")) {
                run = KRun();
                inRun = true;
            } else if (inRun && KThemeFonts::scriptOf(name) >= 0) {
                run.typefaces[KThemeFonts::scriptOf(name)] = xml.attributes().value(QLatin1String("typeface")).toString();
            } else if (inRun && name == QLatin1String("t")) {
                run.strText += xml.readElementText(QXmlStreamReader::SkipChildElements);
            } else if (name == QLatin1String("hlinkClick") || name == QLatin1String("hlinkMouseOver")) {
                slide->bHyperlink = slide->bHyperlink || isHyperlink(xml.attributes());
            }
        } else if (isPresentationNamespace(xml.namespaceUri())) {
            if (name == QLatin1String("sp") || name == QLatin1String("graphicFrame")) {
                titleShape = false;
            } else if (name == QLatin1String("ph")) {
                const QStringRef type = xml.attributes().value(QLatin1String("type"));
                titleShape = type == QLatin1String("title") || type == QLatin1String("ctrTitle");
            } else if (name == QLatin1String("transition")) {
                inTransition = true;
            } else if (name == QLatin1String("cTn") && xml.attributes().hasAttribute(QLatin1String("presetClass"))) {
                slide->bAnimation = true;
            }
        }
    }
}
