// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kdocumentobject_p.h"

// The presentation's sections, numbered from 1: their names and how many slides each
// holds, and the two ways to add one.
class KSectionPropertiesObject : public KDocumentObject<KSectionPropertiesObject>
{
public:
    using KDocumentObject::KDocumentObject;
    static const KDispatchTable<KSectionPropertiesObject> &dispatchTable();
    HRESULT count(VARIANT *result);
    HRESULT name(const KArguments &arguments, VARIANT *result);
    HRESULT slidesCount(const KArguments &arguments, VARIANT *result);
    // (slide number, name): a section from that slide on, to the next section.
    HRESULT addBeforeSlide(const KArguments &arguments, VARIANT *result);
    // (section number, name): an empty section at that place.
    HRESULT addSection(const KArguments &arguments, VARIANT *result);
};
