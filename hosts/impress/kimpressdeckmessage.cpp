// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kimpressdeckmessage.h"

#include <QDataStream>
#include <QIODevice>

namespace {

// Changed with every change to what is written: the extension and its companion come from
// one build, but a message of another one must not be misread.
constexpr quint32 MessageTag = 0x766b6401;
// Pinned so that the bytes do not depend on the default of the Qt version each process runs with;
// encode() and decode() must both set it.
constexpr QDataStream::Version StreamVersion = QDataStream::Qt_5_15;

// Numbers go out as qint32, which fixes their width in the message. Nothing marks where a field
// begins, so read() must take the same fields in the same order and width.
void write(QDataStream &stream, const KPptxTransition &transition)
{
    stream << qint32(transition.nEffect) << qint32(transition.nDurationMs) << transition.bAdvanceOnClick
           << transition.bAdvanceOnTime << qint32(transition.nAdvanceAfterMs);
}

void read(QDataStream &stream, KPptxTransition *transition)
{
    // The stream needs variables of exactly the width that was written, so the numbers pass
    // through these before they reach the fields.
    qint32 effect = 0;
    qint32 duration = 0;
    qint32 advanceAfter = 0;
    stream >> effect >> duration >> transition->bAdvanceOnClick >> transition->bAdvanceOnTime >> advanceAfter;
    transition->nEffect = effect;
    transition->nDurationMs = duration;
    transition->nAdvanceAfterMs = advanceAfter;
}

void write(QDataStream &stream, const KPptxLink &link)
{
    stream << link.nX << link.nY << link.nWidth << link.nHeight << qint32(link.action) << link.strAddress
           << qint32(link.nSlide) << link.bHover << link.bInText << link.strWords;
}

void read(QDataStream &stream, KPptxLink *link)
{
    qint32 action = 0;
    qint32 slide = 0;
    stream >> link->nX >> link->nY >> link->nWidth >> link->nHeight >> action >> link->strAddress >> slide
        >> link->bHover >> link->bInText >> link->strWords;
    // An unknown action marks the whole stream as damaged instead of dropping one link. The list
    // being read then stops, and decode() refuses the message, so the value cast below never
    // reaches the caller.
    if (!KPptxLink::isAction(action))
        stream.setStatus(QDataStream::ReadCorruptData);
    link->action = KPptxLink::Action(action);
    link->nSlide = slide;
}

void write(QDataStream &stream, const KPptxSection &section)
{
    stream << section.strName << qint32(section.nSlides);
}

void read(QDataStream &stream, KPptxSection *section)
{
    qint32 slides = 0;
    stream >> section->strName >> slides;
    section->nSlides = slides;
}

// Lets the list templates below treat strings like the other items: they call write() and read()
// for each item, whatever its type.
void write(QDataStream &stream, const QString &text)
{
    stream << text;
}

void read(QDataStream &stream, QString *text)
{
    stream >> *text;
}

// Ahead of the lists, which hold slides too.
void write(QDataStream &stream, const KPptxSlide &slide);
void read(QDataStream &stream, KPptxSlide *slide);

// QVector or QList (QStringList): QDataStream's own reading of a list reserves room for
// the count it reads, whatever the message holds.
template<template<typename> class List, typename T>
void write(QDataStream &stream, const List<T> &items)
{
    // The count goes ahead of the items because read() has no other way to tell where a list ends
    // and the next field begins.
    stream << quint32(items.size());
    for (const T &item : items)
        write(stream, item);
}

// Grows the list item by item and stops at the first error or at the end of the message. A count
// of 1000 with bytes for three items thus costs three or so appends, not room for a thousand.
template<template<typename> class List, typename T>
void read(QDataStream &stream, List<T> *items)
{
    quint32 count = 0;
    stream >> count;
    items->clear();
    // Each item takes bytes: a count beyond what is left is a damaged message, not a
    // reason to reserve memory for it.
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok && !stream.atEnd(); ++i) {
        T item;
        read(stream, &item);
        items->append(item);
    }
    // Catches a list cut short just between two items, where no single read has failed. An empty
    // list passes: the count is 0, the loop does not run and the sizes agree.
    if (quint32(items->size()) != count)
        stream.setStatus(QDataStream::ReadCorruptData);
}

// The nested lists and the transition are written in place through their own overloads, so a field
// added to any of those types changes the slide's bytes as well.
void write(QDataStream &stream, const KPptxSlide &slide)
{
    stream << slide.bHidden << slide.strNotes << slide.strTitle;
    write(stream, slide.pictureDescriptions);
    write(stream, slide.requestedFonts);
    write(stream, slide.transition);
    write(stream, slide.links);
    // Thirteen flags in a row with nothing to tell them apart: two swapped in either write() or
    // read() alone would still decode, only with wrong values.
    stream << slide.bLinkedPicture << slide.bEpsPicture << slide.bDroppedLink << slide.bJumpToMissingSlide
           << slide.bMalformedAddress << slide.bAddressWithCredentials << slide.bAddressWithControls
           << slide.bMailFieldsDropped << slide.bUnplacedLink << slide.bLinksLeftOut
           << slide.bApproximatedTransition << slide.bTransitionSound << slide.bAnimation;
}

void read(QDataStream &stream, KPptxSlide *slide)
{
    stream >> slide->bHidden >> slide->strNotes >> slide->strTitle;
    read(stream, &slide->pictureDescriptions);
    read(stream, &slide->requestedFonts);
    read(stream, &slide->transition);
    read(stream, &slide->links);
    // Must list the flags exactly as write() does.
    stream >> slide->bLinkedPicture >> slide->bEpsPicture >> slide->bDroppedLink >> slide->bJumpToMissingSlide
        >> slide->bMalformedAddress >> slide->bAddressWithCredentials >> slide->bAddressWithControls
        >> slide->bMailFieldsDropped >> slide->bUnplacedLink >> slide->bLinksLeftOut
        >> slide->bApproximatedTransition >> slide->bTransitionSound >> slide->bAnimation;
}

// Covers what belongs to the presentation as a whole: the slide show settings, the sections and
// the document properties, in the order read() expects.
void write(QDataStream &stream, const KPptxPresentationState &presentation)
{
    const KPptxProperties &properties = presentation.properties;
    stream << qint32(presentation.slideShow.kind) << presentation.slideShow.bLoop
           << presentation.slideShow.bUseTimings;
    write(stream, presentation.sections);
    stream << properties.strTitle << properties.strSubject << properties.strAuthor << properties.strKeywords
           << properties.strCategory << properties.strLanguage;
}

void read(QDataStream &stream, KPptxPresentationState *presentation)
{
    KPptxProperties &properties = presentation->properties;
    qint32 kind = 0;
    stream >> kind >> presentation->slideShow.bLoop >> presentation->slideShow.bUseTimings;
    read(stream, &presentation->sections);
    stream >> properties.strTitle >> properties.strSubject >> properties.strAuthor >> properties.strKeywords
        >> properties.strCategory >> properties.strLanguage;
    // The range check holds only while Presenter is the lowest and Kiosk the highest kind, with no
    // gaps between. A kind added outside them would be refused here until the bounds follow.
    if (kind < KPptxSlideShow::Presenter || kind > KPptxSlideShow::Kiosk)
        stream.setStatus(QDataStream::ReadCorruptData);
    presentation->slideShow.kind = KPptxSlideShow::Kind(kind);
}

} // namespace

// The tag comes first, so decode() can turn down a foreign message before it interprets anything
// else. The slides go before the presentation state, and decode() depends on that order.
QByteArray KImpressDeckMessage::encode(const KImpressDeck::Contents &contents)
{
    QByteArray message;
    QDataStream stream(&message, QIODevice::WriteOnly);
    stream.setVersion(StreamVersion);
    stream << MessageTag << contents.strName << contents.strFilePath << contents.deck.slideWidthEmu
           << contents.deck.slideHeightEmu;
    write(stream, contents.deck.slides);
    write(stream, contents.deck.presentation);
    return message;
}

bool KImpressDeckMessage::decode(const QByteArray &message, KImpressDeck::Contents *contents)
{
    QDataStream stream(message);
    stream.setVersion(StreamVersion);
    // Stays 0 when the message is too short to hold a tag, so an empty message fails the
    // comparison below like one with a wrong tag.
    quint32 tag = 0;
    stream >> tag;
    if (tag != MessageTag)
        return false;
    // Filled apart from the caller's contents, because damage may show only at the last field.
    KImpressDeck::Contents decoded;
    stream >> decoded.strName >> decoded.strFilePath >> decoded.deck.slideWidthEmu >> decoded.deck.slideHeightEmu;
    read(stream, &decoded.deck.slides);
    read(stream, &decoded.deck.presentation);
    // One check at the end covers all the reads, since the stream keeps its first error status.
    // Bytes left over are refused too: they mean that the two sides disagree about the fields,
    // even if each read succeeded.
    if (stream.status() != QDataStream::Ok || !stream.atEnd())
        return false;
    *contents = std::move(decoded);
    return true;
}
