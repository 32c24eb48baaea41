/*
 * Supplies the tables that pair enum values with their names, one table per enum. Overload
 * resolution on the argument's type picks the table.
 */
#include "config/LevelTypes.h"

namespace pantrova {

namespace {
// A value added to the enum needs a row here too, or the table has no name for it.
constexpr EnumName<LevelPassType> kPassNames[] = {
    {LevelPassType::NONE, "NONE"},         {LevelPassType::COIN, "COIN"},
    {LevelPassType::SERVE, "SERVE"},       {LevelPassType::GOOD_SERVE, "GOOD_SERVE"},
    {LevelPassType::NO_NAME2, "NO_NAME2"}, {LevelPassType::NO_NAME3, "NO_NAME3"},
    {LevelPassType::NO_NAME4, "NO_NAME4"}, {LevelPassType::NO_NAME5, "NO_NAME5"},
};
// Names shared with the pass table differ in number: NO_NAME4 is 4 here but 5 there.
constexpr EnumName<LevelFailType> kFailNames[] = {
    {LevelFailType::NONE, "NONE"},         {LevelFailType::NO_TRASH, "NO_TRASH"},
    {LevelFailType::NO_BURN, "NO_BURN"},   {LevelFailType::NO_LEAVE, "NO_LEAVE"},
    {LevelFailType::NO_NAME4, "NO_NAME4"}, {LevelFailType::NO_NAME5, "NO_NAME5"},
};
constexpr EnumName<GameType> kGameTypeNames[] = {
    {GameType::CUSTOMER, "CUSTOMER"},
    {GameType::TIMER, "TIMER"},
};
}  // namespace

// The argument's value is ignored. The span views a static array, so it stays valid after the
// return.
std::span<const EnumName<LevelPassType>> EnumNames(LevelPassType) {
    return kPassNames;
}
std::span<const EnumName<LevelFailType>> EnumNames(LevelFailType) {
    return kFailNames;
}
std::span<const EnumName<GameType>> EnumNames(GameType) {
    return kGameTypeNames;
}

}  // namespace pantrova
