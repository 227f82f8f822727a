// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kslidepartobject_p.h"

#include <functional>

// One link area of a slide: where it is, and what it does (Action: 1 open Address, 2 jump
// to SlideNumber, 3 first, 4 last, 5 next, 6 previous slide, 7 end the show), on a click
// or, with Hover, when the pointer comes over it; TextToDisplay holds the words it is on.
class KLinkAreaObject : public KSlidePartObject<KLinkAreaObject>
{
public:
    KLinkAreaObject(KDocumentPointer document, int slideId, int index);
    static const KDispatchTable<KLinkAreaObject> &dispatchTable();
    HRESULT left(VARIANT *result);
    HRESULT top(VARIANT *result);
    HRESULT width(VARIANT *result);
    HRESULT height(VARIANT *result);
    HRESULT action(VARIANT *result);
    HRESULT setAction(const VARIANT &value);
    HRESULT address(VARIANT *result);
    HRESULT setAddress(const VARIANT &value);
    HRESULT slideNumber(VARIANT *result);
    HRESULT setSlideNumber(const VARIANT &value);
    HRESULT hover(VARIANT *result);
    HRESULT setHover(const VARIANT &value);
    HRESULT textToDisplay(VARIANT *result);
    HRESULT setTextToDisplay(const VARIANT &value);

private:
    HRESULT answer(const std::function<HRESULT(const KPptxLink &)> &reply) const;
    HRESULT change(const std::function<bool(KPptxLink &)> &edit);

    int m_nIndex;
};
