/*
 * Reads the tutorial's pages from a JSON resource into TutorialInfo records. The tables returned
 * by MembersOf and Fields tell the JSON reader which enumerators and members there are, and
 * LoadTutorialPages feeds it the text. A member or enumerator added in the header needs an entry
 * here as well.
 */
#include "screens/tutorial/TutorialInfo.h"

#include "foundation/common/DataError.h"
#include "foundation/json/Json.h"
#include "platform/system/Log.h"
#include "platform/system/Resources.h"

namespace crumbtrail {

// The parameter has no name because only its type matters: it picks the overload for this enum.
EnumMembers<UIType> MembersOf(UIType) {
    using enum UIType;
    // The table is static, so it outlives the call and the result may refer to it.
    static constexpr EnumMember<UIType> kMembers[] = {CRUMBTRAIL_MEMBER(WorldMap), CRUMBTRAIL_MEMBER(CarPort),
                                                      CRUMBTRAIL_MEMBER(ThreeMatch),
                                                      CRUMBTRAIL_MEMBER(Popup)};
    return kMembers;
}

EnumMembers<TutorialInfo::CharactorPosition> MembersOf(TutorialInfo::CharactorPosition) {
    using enum TutorialInfo::CharactorPosition;
    static constexpr EnumMember<TutorialInfo::CharactorPosition> kMembers[] = {
        CRUMBTRAIL_MEMBER(Left), CRUMBTRAIL_MEMBER(Center), CRUMBTRAIL_MEMBER(Right)};
    return kMembers;
}

JsonFields<BoardInfo> BoardInfo::Fields() {
    using Record = BoardInfo;
    static constexpr JsonField<Record> kFields[] = {CRUMBTRAIL_FIELD(touch), CRUMBTRAIL_FIELD(coordinate),
                                                    CRUMBTRAIL_FIELD(addPos)};
    return kFields;
}

JsonFields<TargetInfo> TargetInfo::Fields() {
    using Record = TargetInfo;
    static constexpr JsonField<Record> kFields[] = {CRUMBTRAIL_FIELD(touch), CRUMBTRAIL_FIELD(arrow),
                                                    CRUMBTRAIL_FIELD(type), CRUMBTRAIL_FIELD(index),
                                                    CRUMBTRAIL_FIELD(bound)};
    return kFields;
}

// A page nests the records above and uses the enum `CharactorPosition`, so reading one draws on
// their tables too.
JsonFields<TutorialInfo> TutorialInfo::Fields() {
    using Record = TutorialInfo;
    static constexpr JsonField<Record> kFields[] = {
        CRUMBTRAIL_FIELD(m_Stage),          CRUMBTRAIL_FIELD(m_Page),
        CRUMBTRAIL_FIELD(List_MaskBoard),   CRUMBTRAIL_FIELD(List_MaskTarget),
        CRUMBTRAIL_FIELD(m_TalkBox_Hight),  CRUMBTRAIL_FIELD(m_ArrowBottom),
        CRUMBTRAIL_FIELD(m_BtnBottom),      CRUMBTRAIL_FIELD(m_CharacterPosition),
        CRUMBTRAIL_FIELD(m_TextTableIndex), CRUMBTRAIL_FIELD(List_Seed),
    };
    return kFields;
}

std::vector<TutorialInfo> LoadTutorialPages() {
    constexpr std::string_view kPath = "Data/Tutorial";
    try {
        // The list is returned only when it is complete: a DataError in one page costs all of
        // them. A missing file gives no text and falls through to the empty list.
        if (const auto text = Resources::LoadText(kPath)) return FromJson<std::vector<TutorialInfo>>(*text);
        LogError("{} is missing", kPath);
    } catch (const DataError& error) {
        LogError("{}: {}", kPath, error.what());
    }
    return {};
}

}  // namespace crumbtrail
