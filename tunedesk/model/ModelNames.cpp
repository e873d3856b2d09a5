/*
 * Maps a family and model code to a display name. Each family has its own table, so one code can
 * name different models in different families. ModelName scans the family's table and falls back
 * to that family's text for an unknown code. EveryModelName builds its list through ModelName, so
 * the list holds exactly the texts ModelName can return, duplicates included.
 */
#include "ModelNames.h"

#include <iterator>

namespace {

// Variant suffixes of families 0x44 and 0x53: a code ending in A or B names a
// variant of the model whose code ends in 0.
constexpr const char* kNoSuffix = "";
// A suffix is appended directly to the base name. For example, entry 0x65A yields the 0x650 base
// name followed by kVariantA.
constexpr const char* kVariantA = " Lite";
constexpr const char* kVariantB = " Plus";

struct Model {
    unsigned int code;
    const char* name;
    const char* suffix;
};

constexpr const char* kHelix160 = "Velkor Helix 160";
constexpr const char* kGlide65 = "Velkor Glide 65";
constexpr const char* kVario60 = "Velkor Vario 60";
constexpr const char* kVario90 = "Velkor Vario 90";
constexpr const char* kVario120 = "Velkor Vario 120";

constexpr Model kFamily8110[] = {
    {0x2000, "Velkor Helix 200", kNoSuffix},  {0x1600, kHelix160, kNoSuffix},
    {0x16F0, "Velkor Helix 160 F", kNoSuffix}, {0x3200, "Velkor Helix 320", kNoSuffix},
    {0x16A0, "Velkor Helix 160 S", kNoSuffix}, {0x16B0, "Velkor Helix 160 S", kNoSuffix},
};
constexpr Model kFamily44[] = {
    {0x650, kGlide65, kNoSuffix},
    {0x850, "Velkor Glide 85", kNoSuffix},
    {0x65A, kGlide65, kVariantA},
    {0x65B, kGlide65, kVariantB},
};
constexpr Model kFamily53[] = {
    {0x600, kVario60, kNoSuffix},  {0x900, kVario90, kNoSuffix},  {0x1200, kVario120, kNoSuffix},
    {0x60A, kVario60, kVariantA},  {0x90A, kVario90, kVariantA},  {0x120A, kVario120, kVariantA},
    {0x60B, kVario60, kVariantB},  {0x90B, kVario90, kVariantB},  {0x120B, kVario120, kVariantB},
};
constexpr Model kFamily43[] = {
    {0x650, "Velkor Core 65", kNoSuffix},
    {0x750, "Velkor Core 75", kNoSuffix},
    {0x950, "Velkor Core 95", kNoSuffix},
};

// The same four families that ModelName's switch handles. This list is used only to collect each
// family's fallback text.
constexpr unsigned int kFamilies[] = {0x8110, 0x44, 0x53, 0x43};
// A model code no family knows, which gives each family's fallback text.
constexpr unsigned int kUnknownModel = 0xFFFFFFFF;

// Goes through ModelName rather than the table fields, so the texts match exactly. The dereference
// has a value because every family passed here is handled by the switch.
template <size_t N>
void AddNames(const Model (&models)[N], unsigned int family, std::vector<std::string>& names)
{
    for (const Model& model : models)
        names.push_back(*ModelName(model.code, family));
}

// A linear scan where the first entry with an equal code wins. Entries 0x16A0 and 0x16B0 share one
// name.
template <size_t N>
std::optional<std::string> Lookup(const Model (&models)[N], unsigned int code)
{
    for (const Model& model : models) {
        if (model.code == code)
            return std::string(model.name) + model.suffix;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ModelName(unsigned int model, unsigned int family)
{
    switch (family) {
    case 0x8110:
        // Unknown codes in this family show the "HW: " prefix before the base name.
        return Lookup(kFamily8110, model).value_or(std::string("HW: ") + kHelix160);
    case 0x44:
        return Lookup(kFamily44, model).value_or(std::string(kGlide65) + "_??");
    case 0x53:
        return Lookup(kFamily53, model).value_or("HW: Velkor Vario series");
    case 0x43:
        return Lookup(kFamily43, model).value_or("HW: Velkor Core series");
    default:
        // Any family outside the four gives no value, so the caller can tell an unknown family
        // apart from an unknown model.
        return std::nullopt;
    }
}

std::vector<std::string> EveryModelName()
{
    std::vector<std::string> names;
    AddNames(kFamily8110, 0x8110, names);
    AddNames(kFamily44, 0x44, names);
    AddNames(kFamily53, 0x53, names);
    AddNames(kFamily43, 0x43, names);
    // kUnknownModel matches no table entry, so each family adds its fallback text once.
    for (unsigned int family : kFamilies)
        names.push_back(*ModelName(kUnknownModel, family));
    return names;
}
