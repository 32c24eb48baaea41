/*
 * Holds the settings of a kitchen's cook, dish and tray areas, with a list type for each kind. A
 * visitor passed to Visit receives the fields by reference under their string keys, so it can fill
 * them as well as read them. Every record has both an id and an areaId; the list lookups go by
 * areaId, which is also the one field marked Required.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Json.h"

namespace pantrova {

// Settings of one cooker area. Phase times are per upgrade level of the area.
struct CookAreaConfig {
    int32_t id = 0;
    // The key that GetCookAreaConfig matches; several records may carry the same value, and then
    // the earliest is found.
    int32_t areaId = 0;
    int32_t supplyMaterial = 0;
    int32_t autoStart = 0;
    int32_t autoGatherCount = 0;
    // Starts empty, so check its size before using an upgrade level as an index.
    std::vector<int32_t> phaseTime1;
    // Defaults to -1 rather than 0, so an unset value differs from a formula numbered 0.
    int32_t phaseFormulaId1 = -1;
    std::vector<int32_t> phaseTime2;
    // -1: the food never burns.
    int32_t phaseFormulaId2 = -1;
    int32_t progressBarStyle = 0;
    std::string audioBegin;
    std::string audioWork;
    std::string audioEnd;
    std::string audioBurnt;
    std::string effectInstantCook;
    int32_t actionInstantCook = 0;

    // A new field must be listed here as well, or visitors never see it. The keys are plain
    // strings, so renaming a member does not change them.
    template <class V>
    void Visit(V& v) {
        v("id", id);
        v("areaId", areaId, FieldMode::Required);
        v("supplyMaterial", supplyMaterial);
        v("autoStart", autoStart);
        v("autoGatherCount", autoGatherCount);
        v("phaseTime1", phaseTime1);
        v("phaseFormulaId1", phaseFormulaId1);
        v("phaseTime2", phaseTime2);
        v("phaseFormulaId2", phaseFormulaId2);
        v("progressBarStyle", progressBarStyle);
        v("audioBegin", audioBegin);
        v("audioWork", audioWork);
        v("audioEnd", audioEnd);
        v("audioBurnt", audioBurnt);
        v("effectInstantCook", effectInstantCook);
        v("actionInstantCook", actionInstantCook);
    }
};

struct CookAreaConfigs {
    std::vector<CookAreaConfig> cookareaconfigs;

    // The result points into cookareaconfigs: changing or destroying that vector invalidates it.
    // Null when no record has the area.
    const CookAreaConfig* GetCookAreaConfig(int areaId) const;

    template <class V>
    void Visit(V& v) {
        v("cookareaconfigs", cookareaconfigs);
    }
};

// A dish, ingredient or drink area: the one food it supplies, holds or adds.
struct DishAreaConfig {
    int32_t id = 0;
    int32_t areaId = 0;
    int32_t supplyMaterial = 0;
    int32_t limit = 0;
    int32_t originalCount = 0;
    std::string status;

    template <class V>
    void Visit(V& v) {
        v("id", id);
        v("areaId", areaId, FieldMode::Required);
        v("supplyMaterial", supplyMaterial);
        v("limit", limit);
        v("originalCount", originalCount);
        v("status", status);
    }
};

struct DishAreaConfigs {
    std::vector<DishAreaConfig> dishareaconfigs;

    // Same lifetime rule as the cook lookup, here tied to dishareaconfigs.
    const DishAreaConfig* GetDishAreaConfig(int areaid) const;

    template <class V>
    void Visit(V& v) {
        v("dishareaconfigs", dishareaconfigs);
    }
};

struct TrayAreaConfig {
    int32_t id = 0;
    int32_t areaId = 0;
    // A list, where cook and dish records have a single supplyMaterial.
    std::vector<int32_t> supplyMaterials;

    template <class V>
    void Visit(V& v) {
        v("id", id);
        v("areaId", areaId, FieldMode::Required);
        v("supplyMaterials", supplyMaterials);
    }
};

struct TrayAreaConfigs {
    std::vector<TrayAreaConfig> trayareaconfigs;

    // Null when no tray record has the area, so check before use.
    const TrayAreaConfig* GetTrayAreaConfig(int areaid) const;

    template <class V>
    void Visit(V& v) {
        v("trayareaconfigs", trayareaconfigs);
    }
};

}  // namespace pantrova
