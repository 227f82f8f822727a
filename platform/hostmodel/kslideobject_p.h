// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kslidepartobject_p.h"

// Answers QueryInterface on slide objects, so the host's own code can find the slide
// behind an IDispatch it is handed. Not an interface any client may use.
extern const IID IID_KHostSlide;

class KSlideObject : public KSlidePartObject<KSlideObject>
{
public:
    using KSlidePartObject::KSlidePartObject;
    static const KDispatchTable<KSlideObject> &dispatchTable();
    HRESULT deleteSlide(const KArguments &arguments, VARIANT *result);
    HRESULT followMasterBackground(VARIANT *result);
    HRESULT setFollowMasterBackground(const VARIANT &value);
    HRESULT background(VARIANT *result);
    HRESULT slideShowTransition(VARIANT *result);
    HRESULT notesPage(VARIANT *result);
    HRESULT linkAreas(VARIANT *result);
    // The slide's title, and its words as drawn with its pictures' descriptions, for
    // readers and search.
    HRESULT title(VARIANT *result);
    HRESULT setTitle(const VARIANT &value);
    HRESULT alternativeText(VARIANT *result);
    HRESULT setAlternativeText(const VARIANT &value);

protected:
    void *findInterface(REFIID riid) override;
};
