// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kslidescanner_p.h"

#include "krunfonts.h"
#include "kthemefonts_p.h"

#include <kpptxreader.h>
#include <kpptxtransitioneffects.h>

#include <QXmlStreamReader>

#include <cmath>

namespace {

// The standard has a transitional and a strict form with different namespace names for the same
// elements, so both have to match or a deck saved in the strict form would yield nothing.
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
    // Gathers the text of every t element in the run, so it has to start empty for each new run.
    QString strText;
    // Indexed by script in the order KRunFonts uses; an empty entry means the run names no
    // typeface for that script.
    QString typefaces[3];
};

// Works out one family per script and leaves it to KRunFonts::addRequested to keep those whose
// script the text uses. `title` has to be settled before the run ends, since it picks between the
// theme's heading and body families.
void addRunFonts(const KRun &run, const KThemeFonts &theme, bool title, QStringList *fonts)
{
    QString families[3];
    for (int script = 0; script < 3; ++script) {
        // Without a typeface of its own, text takes the theme's heading or body family.
        families[script] = run.typefaces[script].isEmpty() ? (title ? theme.major[script] : theme.minor[script])
                                                           : theme.resolve(run.typefaces[script]);
    }
    KRunFonts::addRequested(run.strText, families, fonts);
}

// A link or an action a click or hover on the shape or text would follow.
bool isHyperlink(const QXmlStreamAttributes &attributes)
{
    for (const QXmlStreamAttribute &attribute : attributes) {
        // The name is compared without its prefix. An empty id is common on links that carry just
        // an action, so it does not decide the matter and the loop goes on to the action.
        if (attribute.name() == QLatin1String("id") && !attribute.value().isEmpty())
            return true;
        // An action that says to do nothing is not a link, in whatever case it is written. An
        // empty id with that action therefore gives false, while an empty id with a jump to the
        // next slide gives true.
        if (attribute.name() == QLatin1String("action") && !attribute.value().isEmpty()
            && attribute.value().compare(QLatin1String("ppaction://noaction"), Qt::CaseInsensitive) != 0)
            return true;
    }
    return false;
}

// Requires the id to be in a namespace, as relationship ids are; a plain id attribute is passed
// over. Returns an empty string when there is none, as for links that have just an action.
QString relationshipAttribute(const QXmlStreamAttributes &attributes)
{
    for (const QXmlStreamAttribute &attribute : attributes) {
        if (attribute.name() == QLatin1String("id") && !attribute.namespaceUri().isEmpty())
            return attribute.value().toString();
    }
    return QString();
}

const QString Office2010Namespace = QStringLiteral("http://schemas.microsoft.com/office/powerpoint/2010/main");
const QString CompatibilityNamespace = QStringLiteral("http://schemas.openxmlformats.org/markup-compatibility/2006");

// One p:transition element as written, before the markup-compatibility choice is made.
struct KTransitionElement
{
    // Holds the effect, timing and advance settings; fields the element does not set keep the
    // defaults of KPptxTransition.
    KPptxTransition transition;
    bool bOtherEffect = false; // an effect element outside the standard ones
    bool bSound = false;
};

// Reads the transition element `xml` stands on, to its end.
KTransitionElement readTransition(QXmlStreamReader &xml)
{
    KTransitionElement element;
    const QXmlStreamAttributes attributes = xml.attributes();
    const QStringRef advanceOnClick = attributes.value(QLatin1String("advClick"));
    // A missing attribute compares unequal to both words, so a transition advances on click unless
    // the deck says otherwise.
    element.transition.bAdvanceOnClick = advanceOnClick != QLatin1String("0") && advanceOnClick != QLatin1String("false");
    bool valid = false;
    // A missing or malformed time makes `valid` false, which leaves timed advance off. Zero is
    // accepted and means advancing at once.
    const int advanceAfter = attributes.value(QLatin1String("advTm")).toInt(&valid);
    if (valid && advanceAfter >= 0) {
        element.transition.bAdvanceOnTime = true;
        element.transition.nAdvanceAfterMs = advanceAfter;
    }
    // The exact duration in milliseconds takes precedence over the coarse speed word: dur 1500
    // with spd "slow" gives 1500. A missing, malformed or zero duration falls back to the speed,
    // and without that the default stays.
    const int duration = attributes.value(Office2010Namespace, QLatin1String("dur")).toInt(&valid);
    if (valid && duration > 0)
        element.transition.nDurationMs = duration;
    else if (attributes.hasAttribute(QLatin1String("spd")))
        element.transition.nDurationMs =
            KPptxTransitionEffects::speedDurationMs(attributes.value(QLatin1String("spd")).toString());
    // Visits the direct children and stops on the end tag of the transition itself. That tag is
    // then consumed, so the caller's loop does not see it.
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        if (isPresentationNamespace(xml.namespaceUri())) {
            // Sound and the extension list are siblings of the effect, not effects, and must not
            // reach the effect lookup. If several effect elements follow each other, the last one
            // stands.
            if (name == QLatin1String("sndAc"))
                element.bSound = true;
            else if (name != QLatin1String("extLst"))
                element.transition.nEffect = KPptxTransitionEffects::code(name, xml.attributes());
        } else {
            // An element from another namespace has no standard code here; settleTransition later
            // replaces it with a standard effect.
            element.bOtherEffect = true;
        }
        // Moves past everything inside the child, so that nested elements are not taken for
        // effects.
        xml.skipCurrentElement();
    }
    return element;
}

// Where a transition element stood: alone, as a markup-compatibility choice, or as the
// fallback that readers of the standard take.
enum class KTransitionPlace { Plain, Choice, Fallback };

// The transition the deck asks for, as a picture deck can carry it: a newer effect
// becomes the standard effect its own fallback names, or a fade.
void settleTransition(const QVector<QPair<KTransitionPlace, KTransitionElement>> &found, KPptxSlide *slide)
{
    // Both pointers refer to entries of `found`, which stays unchanged while they are in use.
    const KTransitionElement *chosen = nullptr;
    const KTransitionElement *fallback = nullptr;
    for (const auto &entry : found) {
        if (entry.first == KTransitionPlace::Fallback) {
            // Keeps the first fallback; it stands in for a missing choice and also supplies the
            // effect for a newer one.
            fallback = fallback ? fallback : &entry.second;
        } else if (!chosen || entry.first == KTransitionPlace::Plain) {
            // The first choice is kept over later ones, but a plain transition replaces whatever
            // was chosen before it, so plain wins in either order.
            chosen = &entry.second;
        }
    }
    if (!chosen)
        chosen = fallback;
    // Without a transition the slide keeps the values it came with.
    if (!chosen)
        return;
    slide->transition = chosen->transition;
    slide->bTransitionSound = chosen->bSound;
    if (chosen->bOtherEffect) {
        slide->bApproximatedTransition = true;
        // Only the effect is borrowed; duration, advance and sound stay those of the chosen
        // element. A choice lasting 1500 ms with a newer effect, whose fallback names a push,
        // becomes a push of 1500 ms. Code 0 counts as no effect and leads to the fade.
        const int fallbackEffect = fallback ? fallback->transition.nEffect : 0;
        slide->transition.nEffect = fallbackEffect ? fallbackEffect
                                                   : KPptxTransitionEffects::code(QStringLiteral("fade"), {});
    }
}

// A shape, picture, connector, frame or group on the slide, while it is being read.
struct KShapeFrame
{
    // The number of elements open around this one, below the root. In scan, `path` has this length
    // again once the element's end tag has been taken off, which is how its end is recognised.
    int nDepth = 0;
    bool bGroup = false;
    // Set once the position and size are complete. While it is false the numbers below may still
    // be zero, and the actions are handed on as not placed.
    bool bHasPlace = false;
    qint64 place[4] = {0, 0, 0, 0};    // x, y, width, height in its parent's coordinates
    qint64 children[4] = {0, 0, 0, 0}; // a group's coordinate space for its members
    qint64 nRotation = 0; // clockwise, in 60000ths of a degree, about the shape's centre
    bool bPlaceholder = false;
    QString strPlaceholderType;
    // -1 when the placeholder gives no index, as 0 is a valid one.
    int nPlaceholderIndex = -1;
    // Collected while the shape is read and given their coordinates by placeActions when it ends,
    // because links on the shape come before its position in the XML.
    QVector<KSlideAction> actions;
};

// Groups are left out because they nest and go on the stack of frames, while one of these is
// tracked at a time.
bool isShapeElement(const QStringRef &name)
{
    return name == QLatin1String("sp") || name == QLatin1String("pic") || name == QLatin1String("cxnSp")
           || name == QLatin1String("graphicFrame") || name == QLatin1String("contentPart");
}

// A deck may give a shape any size and groups any scale: far beyond every slide, a place
// is kept at this distance, which any sum of two still holds, and not made a number the
// integer cannot hold.
constexpr double FarOffEmu = 1e15;

qint64 emuOf(double place)
{
    // Clamping has to come before rounding: converting a double outside the range of qint64 is
    // undefined.
    return qRound64(qBound(-FarOffEmu, place, FarOffEmu));
}

// The actions of a finished shape, placed on the slide through the groups it is in.
void placeActions(const QVector<KShapeFrame> &frames, KShapeFrame &shape, QVector<KSlideAction> *actions)
{
    // Worked in doubles, since group scales are fractions and nested ones can multiply beyond what
    // an integer holds.
    double x = shape.place[0];
    double y = shape.place[1];
    double width = shape.place[2];
    double height = shape.place[3];
    // Runs from the innermost group outwards, each step turning member coordinates into those of
    // the group's parent. With a group at x 100, width 200, and a member space from 0, width 100,
    // the scale is 2: a shape at x 10, width 20, lands at x 120, width 40.
    for (int i = frames.size() - 1; i >= 0; --i) {
        const KShapeFrame &group = frames[i];
        // A group without a usable member space gets a scale of 1, which also avoids dividing by
        // zero. With all values zero, as is usual for the shape tree, the step changes nothing.
        const double scaleX = group.children[2] > 0 ? double(group.place[2]) / group.children[2] : 1.0;
        const double scaleY = group.children[3] > 0 ? double(group.place[3]) / group.children[3] : 1.0;
        x = group.place[0] + (x - group.children[0]) * scaleX;
        y = group.place[1] + (y - group.children[1]) * scaleY;
        width *= scaleX;
        height *= scaleY;
    }
    // A turned shape is clicked wherever it is drawn: over the box around its turned outline.
    if (shape.nRotation % 21600000 != 0) {
        const double angle = double(shape.nRotation) / 60000.0 * M_PI / 180.0;
        const double turnedWidth = std::abs(width * std::cos(angle)) + std::abs(height * std::sin(angle));
        const double turnedHeight = std::abs(width * std::sin(angle)) + std::abs(height * std::cos(angle));
        // Shifts the corner by half the change in size so that the centre stays put. A quarter
        // turn, 5400000, makes a box of 400 by 100 into one of 100 by 400, with x moved by 150 and
        // y by -150.
        x += (width - turnedWidth) / 2;
        y += (height - turnedHeight) / 2;
        width = turnedWidth;
        height = turnedHeight;
    }
    for (KSlideAction &action : shape.actions) {
        // A shape without a place of its own, often a placeholder that inherits it, is marked as
        // such. The type and index that go with it are what placeholderPlaces keys its entries by.
        action.bPlaced = shape.bHasPlace;
        action.bPlaceholder = shape.bPlaceholder;
        action.strPlaceholderType = shape.strPlaceholderType;
        action.nPlaceholderIndex = shape.nPlaceholderIndex;
        action.nX = emuOf(x);
        action.nY = emuOf(y);
        action.nWidth = emuOf(width);
        action.nHeight = emuOf(height);
        // Text split into several runs repeats the same link for each run; equal actions on one
        // shape are stored once.
        if (!actions->contains(action))
            actions->append(action);
    }
}

} // namespace

// Makes one forward pass over the slide and fills `slide` and `actions` as elements end. The
// reader has to stand on the slide's root element, whose attributes are read first, and is left on
// its end tag. Results are appended, not cleared. If the XML breaks off, the loop ends and what
// was found so far is kept.
void KSlideScanner::scan(QXmlStreamReader &xml, const KThemeFonts &theme, KPptxSlide *slide,
                         QVector<KSlideAction> *actions)
{
    const QStringRef show = xml.attributes().value(QLatin1String("show"));
    slide->bHidden = show == QLatin1String("0") || show == QLatin1String("false");
    bool titleShape = false;
    QString title;
    bool titleDone = false;
    bool inRun = false;
    KRun run;
    // Tells which markup-compatibility branch the reader is in, so that each transition is stored
    // with the place it stood in.
    KTransitionPlace transitionPlace = KTransitionPlace::Plain;
    QVector<QPair<KTransitionPlace, KTransitionElement>> transitions;
    // The groups the reader is in, the slide's shape tree first, and the shape it is in.
    QVector<KShapeFrame> frames;
    KShapeFrame shape;
    bool inShape = false;
    QVector<QString> path; // the elements the reader is in, below the root
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        const QStringRef name = xml.name();
        if (token == QXmlStreamReader::EndElement) {
            // With nothing left on the path, this end tag belongs to the root.
            if (path.isEmpty())
                break;
            // Has to happen before the depth is taken, so that the depth matches the nDepth stored
            // when the element began.
            path.removeLast();
            const int depth = path.size();
            if (inRun && (name == QLatin1String("r") || name == QLatin1String("fld"))
                && isDrawingNamespace(xml.namespaceUri())) {
                // Done at the end of the run, when its text and typefaces are both complete. The
                // placeholder element precedes the text in a shape, so `titleShape` is already
                // known.
                addRunFonts(run, theme, titleShape, &slide->requestedFonts);
                if (titleShape && !titleDone)
                    title += run.strText;
                inRun = false;
            }
            // The title is the first title placeholder's text, on one line.
            if (titleShape && !titleDone && (name == QLatin1String("p") || name == QLatin1String("br"))
                && isDrawingNamespace(xml.namespaceUri()))
                title += QLatin1Char(' ');
            if (titleShape && (name == QLatin1String("sp") || name == QLatin1String("graphicFrame"))
                && isPresentationNamespace(xml.namespaceUri())) {
                // A title placeholder with no text or just blanks does not settle the title; a
                // later one can still provide it.
                titleDone = titleDone || !title.simplified().isEmpty();
                titleShape = false;
            }
            if (xml.namespaceUri() == CompatibilityNamespace
                && (name == QLatin1String("Choice") || name == QLatin1String("Fallback")))
                transitionPlace = KTransitionPlace::Plain;
            if (inShape && depth == shape.nDepth) {
                // `frames` holds exactly the groups around the shape at this point, so the place
                // can be carried out to the slide.
                placeActions(frames, shape, actions);
                inShape = false;
            } else if (!inShape && !frames.isEmpty() && depth == frames.last().nDepth) {
                // The group is taken off the stack first: its own links lie in its parent's
                // coordinates, and its member space must not be applied to itself.
                KShapeFrame group = frames.takeLast();
                placeActions(frames, group, actions);
            }
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QString elementParent = path.isEmpty() ? QString() : path.last();
        // Looked up anew for each element, because adding or removing groups can move the entries
        // of `frames`. Outside any shape it is the innermost group, so a group's own links and
        // place go to that group.
        KShapeFrame *current = inShape ? &shape : frames.isEmpty() ? nullptr : &frames.last();
        // Elements read to their end here leave the path as it was.
        const int depth = path.size() + 1;
        // Any branch below that reads through to the end tag must remove this entry itself;
        // otherwise every later depth would be one too high and shapes would not be seen to end.
        path.append(name.toString());
        if (isDrawingNamespace(xml.namespaceUri())) {
            if (name == QLatin1String("r") || name == QLatin1String("fld")) {
                run = KRun();
                inRun = true;
            } else if (inRun && KThemeFonts::scriptOf(name) >= 0) {
                run.typefaces[KThemeFonts::scriptOf(name)] = xml.attributes().value(QLatin1String("typeface")).toString();
            } else if (inRun && name == QLatin1String("t")) {
                // Consumes the end tag of the text element, hence the removal from the path that
                // follows.
                run.strText += xml.readElementText(QXmlStreamReader::SkipChildElements);
                path.removeLast();
            } else if ((name == QLatin1String("hlinkClick") || name == QLatin1String("hlinkHover")
                        || name == QLatin1String("hlinkMouseOver"))
                       && isHyperlink(xml.attributes()) && current
                       && (elementParent == QLatin1String("cNvPr") || elementParent == QLatin1String("rPr"))) {
                KSlideAction action;
                action.strRelationship = relationshipAttribute(xml.attributes());
                action.strAction = xml.attributes().value(QLatin1String("action")).toString();
                action.bHover = name != QLatin1String("hlinkClick");
                // A link under the run properties belongs to text, one under cNvPr to the shape or
                // group as a whole.
                action.bInText = elementParent == QLatin1String("rPr");
                current->actions.append(action);
            } else if (current && !current->bHasPlace && !current->bGroup && depth <= current->nDepth + 3
                       && name == QLatin1String("xfrm")) {
                // The shape's own transform is at most three levels in: shape, its properties,
                // xfrm. The depth limit keeps out transforms buried deeper in its content. A
                // missing rotation reads as 0.
                current->nRotation = xml.attributes().value(QLatin1String("rot")).toLongLong();
            } else if (current && !current->bHasPlace && depth <= current->nDepth + 4
                       && (name == QLatin1String("off") || name == QLatin1String("ext")
                           || name == QLatin1String("chOff") || name == QLatin1String("chExt"))
                       && elementParent == QLatin1String("xfrm")) {
                // Matches both "off" and "chOff", whose letter o differs in case. Offsets fill
                // slots 0 and 1 from x and y, extents slots 2 and 3 from cx and cy. The parent is
                // compared by local name, so a graphic frame's xfrm from the presentation
                // namespace counts too.
                const bool offset = name.endsWith(QLatin1String("ff"));
                qint64 *target = name.startsWith(QLatin1String("ch")) ? current->children : current->place;
                const QXmlStreamAttributes attributes = xml.attributes();
                target[offset ? 0 : 2] = attributes.value(offset ? QLatin1String("x") : QLatin1String("cx")).toLongLong();
                target[offset ? 1 : 3] = attributes.value(offset ? QLatin1String("y") : QLatin1String("cy")).toLongLong();
                // A shape is complete at ext, the second of its two elements, but a group goes on
                // to chOff and chExt and must stay open until the last. Once set, later transforms
                // cannot overwrite the place.
                current->bHasPlace = current->bHasPlace || name == QLatin1String("chExt")
                                     || (!current->bGroup && name == QLatin1String("ext"));
            }
        } else if (isPresentationNamespace(xml.namespaceUri())) {
            if (name == QLatin1String("sp") || name == QLatin1String("graphicFrame")) {
                // Each new shape starts as not a title until its placeholder element says so.
                titleShape = false;
            } else if (name == QLatin1String("cNvPr") && elementParent == QLatin1String("nvPicPr")) {
                // The alternative text of a picture, taken from its own non-visual properties;
                // blank ones are dropped and repeated ones kept.
                const QString description = xml.attributes().value(QLatin1String("descr")).toString().trimmed();
                if (!description.isEmpty())
                    slide->pictureDescriptions.append(description);
            } else if (name == QLatin1String("ph")) {
                const QStringRef type = xml.attributes().value(QLatin1String("type"));
                titleShape = type == QLatin1String("title") || type == QLatin1String("ctrTitle");
                if (inShape) {
                    bool hasIndex = false;
                    const int index = xml.attributes().value(QLatin1String("idx")).toInt(&hasIndex);
                    shape.bPlaceholder = true;
                    shape.strPlaceholderType = type.toString();
                    shape.nPlaceholderIndex = hasIndex ? index : -1;
                }
            } else if (name == QLatin1String("transition")) {
                transitions.append({transitionPlace, readTransition(xml)});
                // readTransition has consumed the end tag, so the entry comes off the path here.
                path.removeLast();
                continue;
            } else if (name == QLatin1String("cTn") && xml.attributes().hasAttribute(QLatin1String("presetClass"))) {
                // Timing nodes also occur as mere containers; the preset class marks one that
                // carries an actual effect.
                slide->bAnimation = true;
            }
            if (!inShape && isShapeElement(name)) {
                // A shape element inside another shape does not start a new one, so its links stay
                // with the outer shape.
                shape = KShapeFrame();
                shape.nDepth = depth - 1;
                inShape = true;
            } else if (!inShape && (name == QLatin1String("grpSp") || name == QLatin1String("spTree"))) {
                // The shape tree is treated as the outermost group, which lets placeActions handle
                // both in the same loop.
                KShapeFrame group;
                group.nDepth = depth - 1;
                group.bGroup = true;
                frames.append(group);
            }
        } else if (xml.namespaceUri() == CompatibilityNamespace) {
            if (name == QLatin1String("Choice"))
                transitionPlace = KTransitionPlace::Choice;
            else if (name == QLatin1String("Fallback"))
                transitionPlace = KTransitionPlace::Fallback;
        }
    }
    // Waits until the whole slide is read, because a fallback comes after the choice it belongs
    // to.
    settleTransition(transitions, slide);
    slide->strTitle = title.simplified();
}

// Collects the placed placeholders under two keys each: index 10 with type body is stored as
// "idx:10" and "type:body". The first shape to claim a key keeps it. A placeholder without a type
// is stored under "type:" alone. Coordinates are taken as written, and a part that breaks off
// yields the entries found until then.
QHash<QString, KSlideAction> KSlideScanner::placeholderPlaces(const QByteArray &part)
{
    // Layouts and masters keep their placeholders at the top of the shape tree.
    QHash<QString, KSlideAction> places;
    QXmlStreamReader xml(part);
    KSlideAction shape;
    bool inShape = false;
    bool inShapeProperties = false;
    int shapeDepth = 0;
    int depth = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            // Here the depth is lowered after the check, so it still counts the closing element
            // and equals the value stored at its start, unlike in scan.
            if (inShape && depth == shapeDepth && shape.bPlaceholder && shape.bPlaced) {
                if (shape.nPlaceholderIndex >= 0 && !places.contains(QStringLiteral("idx:%1").arg(shape.nPlaceholderIndex)))
                    places.insert(QStringLiteral("idx:%1").arg(shape.nPlaceholderIndex), shape);
                const QString type = QStringLiteral("type:") + shape.strPlaceholderType;
                if (!places.contains(type))
                    places.insert(type, shape);
            }
            inShape = inShape && depth != shapeDepth;
            // Limits coordinates to the shape's properties, so that drawing elements elsewhere in
            // the shape are not read as its place.
            inShapeProperties = inShapeProperties && xml.name() != QLatin1String("spPr");
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        ++depth;
        const QStringRef name = xml.name();
        const QXmlStreamAttributes attributes = xml.attributes();
        if (isPresentationNamespace(xml.namespaceUri())) {
            // Resets the whole record, so no place or index carries over from the shape before.
            if (name == QLatin1String("sp") && !inShape) {
                shape = KSlideAction();
                inShape = true;
                shapeDepth = depth;
            } else if (inShape && name == QLatin1String("ph")) {
                bool hasIndex = false;
                const int index = attributes.value(QLatin1String("idx")).toInt(&hasIndex);
                shape.bPlaceholder = true;
                shape.strPlaceholderType = attributes.value(QLatin1String("type")).toString();
                shape.nPlaceholderIndex = hasIndex ? index : -1;
            } else if (inShape && name == QLatin1String("spPr")) {
                inShapeProperties = true;
            }
        } else if (inShapeProperties && !shape.bPlaced && isDrawingNamespace(xml.namespaceUri())) {
            if (name == QLatin1String("off")) {
                shape.nX = attributes.value(QLatin1String("x")).toLongLong();
                shape.nY = attributes.value(QLatin1String("y")).toLongLong();
            } else if (name == QLatin1String("ext")) {
                shape.nWidth = attributes.value(QLatin1String("cx")).toLongLong();
                shape.nHeight = attributes.value(QLatin1String("cy")).toLongLong();
                // Closes the place for the rest of the shape, which is why off has to be read
                // before ext.
                shape.bPlaced = true;
            }
        }
    }
    return places;
}
