/*
 * Maps a hardware type and board family to a model name from fixed tables. Each family entry
 * either gives one name for all its types, or lists type/name pairs with an optional fallback
 * text. The lookup and the list of every name walk the same table, so a name added to a family
 * shows up in both.
 */
#include "HardwareTypeNames.h"

#include <cstddef>

namespace {

struct TypeName {
    unsigned int type;
    const char* name;
};

struct Family {
    unsigned int family;
    const TypeName* types;
    std::size_t typeCount;
    const char* otherTypes;  // fallback text, nullptr for the hexadecimal type
    const char* everyType;   // families with one name for all their types
};

const TypeName kFamily00[] = {{0xC0000000, "Basic Lab"}};
const TypeName kFamily18[] = {{0x30, "Compact 30"}, {0x80000030, "Compact 30"}};
const TypeName kFamily43[] = {{0x80000060, "Heli 60"}, {0x80000090, "Heli 90"}};
const TypeName kFamily44[] = {{0x65, "Heli 65 HV"}, {0x80000065, "Heli 65 HV"}};
const TypeName kFamily53[] = {{0x90, "Sport 90"}, {0x120, "Sport 120"}, {0x80000060, "Sport 60"}};
const TypeName kFamily8000[] = {{0x80000060, "Sport 60"}};
const TypeName kFamily8110[] = {
    {0x121, "Pro 120"},           {0x160, "Pro 160"},           {0x320, "Pro 320"},
    {0x40000160, "Pro 160 LV"},   {0x80000001, "Pro Test"},     {0x80000160, "Pro 160 HV"},
    {0x80000320, "Pro 320 HV"},   {0x81000160, "Pro 160 HV Opto"},
};

// Gives an array and its element count; this holds only for real arrays, not pointers.
#define TYPES(list) list, sizeof list / sizeof list[0]

// Families match on their exact value, and the first entry with that value wins.
const Family kFamilies[] = {
    {0x00, TYPES(kFamily00), nullptr, nullptr},
    {0x18, TYPES(kFamily18), "HW: Compact", nullptr},
    {0x43, TYPES(kFamily43), "HW: Heli", nullptr},
    {0x44, TYPES(kFamily44), "HW: Heli HV", nullptr},
    {0x53, TYPES(kFamily53), "HW: Sport", nullptr},
    {0x8000, TYPES(kFamily8000), nullptr, nullptr},
    {0x8110, TYPES(kFamily8110), "HW: Pro", nullptr},
    {0x40AC0B1, nullptr, 0, nullptr, "Multi 40"},
    {0x90AC0B1, nullptr, 0, nullptr, "Multi 90"},
};

#undef TYPES

}  // namespace

const char* HardwareTypeName(unsigned int type, unsigned int family)
{
    for (const Family& f : kFamilies) {
        if (f.family != family)
            continue;
        // everyType is checked before the list, so for such a family the type is ignored.
        if (f.everyType)
            return f.everyType;
        for (std::size_t i = 0; i < f.typeCount; ++i) {
            if (f.types[i].type == type)
                return f.types[i].name;
        }
        // Type 0x50 in family 0x53 gives "HW: Sport". Families 0x00 and 0x8000 have no fallback
        // and give nullptr, as an unknown family does.
        return f.otherTypes;
    }
    return nullptr;
}

std::vector<std::string> EveryHardwareTypeName()
{
    std::vector<std::string> names;
    for (const Family& f : kFamilies) {
        for (std::size_t i = 0; i < f.typeCount; ++i)
            names.push_back(f.types[i].name);
        // The fallback and the all-types texts are added too, since the lookup can return either.
        for (const char* text : {f.otherTypes, f.everyType})
            if (text)
                names.push_back(text);
    }
    return names;
}
