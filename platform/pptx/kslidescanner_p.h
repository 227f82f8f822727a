// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>

struct KPptxSlide;
struct KThemeFonts;
class QXmlStreamReader;

// A click or hover action on a shape or on text in it, as the slide part writes it: the
// relationship and action still to be understood, over the shape's bounds (a turned
// shape's turned bounds).
struct KSlideAction
{
    qint64 nX = 0;
    qint64 nY = 0;
    qint64 nWidth = 0;
    qint64 nHeight = 0;
    bool bPlaced = false; // false for a placeholder that takes its place from its layout
    // The placeholder the shape is, if it is one: its type (empty when not written) and
    // index (-1 when not written).
    bool bPlaceholder = false;
    QString strPlaceholderType;
    int nPlaceholderIndex = -1;
    QString strRelationship;
    QString strAction;
    bool bHover = false;
    bool bInText = false; // on a run of the shape's text, not on the shape
    bool operator==(const KSlideAction &other) const
    {
        return nX == other.nX && nY == other.nY && nWidth == other.nWidth && nHeight == other.nHeight
               && bPlaced == other.bPlaced && bPlaceholder == other.bPlaceholder
               && strPlaceholderType == other.strPlaceholderType && nPlaceholderIndex == other.nPlaceholderIndex
               && strRelationship == other.strRelationship
               && strAction == other.strAction && bHover == other.bHover && bInText == other.bInText;
    }
};

// Reads from a slide part what its picture shows or loses: whether it is hidden, the
// families its text asks for, its links and actions, its transition, animations.
class KSlideScanner
{
public:
    // `xml` stands on the slide's root element; reads to its end, or to where the XML is
    // damaged: whether such a slide can be drawn is the renderer's to judge, and what was
    // read before the damage still counts. Each action comes once, however many runs of
    // a shape carry it.
    static void scan(QXmlStreamReader &xml, const KThemeFonts &theme, KPptxSlide *slide,
                     QVector<KSlideAction> *actions);
    // The places of the placeholders of a layout or master part, by "idx:N" and "type:T"
    // (the first of each); shapes without a place of their own are left out.
    static QHash<QString, KSlideAction> placeholderPlaces(const QByteArray &part);
};
