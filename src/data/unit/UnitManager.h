#pragma once

#include "data/formulas/Growth.h"
#include "data/unit/SkillData.h"
#include "data/unit/Squad.h"
#include "data/unit/UnitBattleRecords.h"
#include "engine/core/Value.h"
#include "net/ManagerRequest.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace eng {
class ParticleSystem;
class Sprite;
} // namespace eng

class UnitSprite;

/// Everything about units: the catalogue with its skills and growth tables, and the player's units, collection and
/// squads. Lookups return copies, and the empty record (id -1) for an unknown id.
class UnitManager {
public:
    static constexpr int kMaxMaterials = 10;
    /// The user-unit ids that go into an enhancement; an id below 1 is an empty place.
    using MaterialIds = std::array<int, kMaxMaterials>;
    using StatMap = std::map<StatType, int>;
    /// True when the first unit goes before the second.
    using UnitOrder = std::function<bool(const UserUnit&, const UserUnit&)>;
    using AnswerCallback = ManagerRequest::DataCallback<eng::Value>;

    UnitManager();
    UnitManager(const UnitManager&) = delete;
    UnitManager& operator=(const UnitManager&) = delete;

    // The catalogue (UnitMasterLoading.cpp, UnitManager.cpp)

    void setUnitMasterData(const eng::Value& master);

    UnitInfo getUnitInfoByUnitId(int unitId) const;
    std::vector<UnitInfo> getUnitInfos() const { return unitInfos_; }
    SkillData getSkillDataById(int skillId) const;
    ComponentData getComponentDataById(int componentId) const;
    std::vector<int> getWeakSpotAnglesByUnitId(int unitId) const;
    UnitSpeedConfiguration getUnitSpeedConfiguration(LaunchType launchType) const;
    std::vector<BonusUnit> getBonusUnits() const { return growth_.bonusUnits; }
    bool isBonusUnit(int unitId) const;
    bool isBonusUnit(int unitId, BonusType bonusType) const;
    UnitEvolution getUnitEvolutionByUnitId(int unitId) const;
    std::vector<UnitEvolutionRequirement> getUnitEvolutionRequirementByEvolutionId(int evolutionId) const;
    /// The unit's place among the morphs of its line, from 0, and the number of morphs; (0, 0) when it cannot morph.
    std::pair<int, int> getEvolutionStepByUnitId(int unitId) const;
    bool isOnSameMorphLine(int unitIdA, int unitIdB) const;
    /// The developer menu's hook; it has no effect in this build.
    void zeroTurns() {}

    /// The element that is strong against the given one.
    static Element getAdvantageElement(Element element);
    /// The element that is weak against the given one; none for Light and Shadow.
    static Element getDisadvantageElement(Element element);
    static bool hasAdvantage(Element element, Element other);
    static bool hasDisadvantage(Element element, Element other);

    // Texts and pictures (UnitTexts.cpp, UnitPictures.cpp)

    static std::string getElementStr(Element element);
    static std::string getLaunchTypeStr(LaunchType launchType);
    static std::string getSpecialtyStr(Specialty specialty);
    static std::string getGroupStr(Group group);
    static std::string getRarityStr(int rarity);
    static std::string getRarityShortStr(int rarity);
    static std::string getStatDisplayStr(StatType statType, int value);
    std::string getAbilityStr(int skillId) const;

    // A unit without a picture of its own gets the placeholder.
    static eng::Sprite* getUnitIconSpriteByUnitId(int unitId);
    static eng::Sprite* getUnitAvatarSpriteByUnitId(int unitId);
    static eng::Sprite* getUnitBallSpriteByUnitId(int unitId);
    eng::Sprite* getUnitIconSpriteByUserUnitId(int userUnitId) const;
    eng::Sprite* getUnitAvatarSpriteByUserUnitId(int userUnitId) const;
    static std::string getUnitFullImg(int unitId);
    eng::Sprite* getUnitPodImg(int unitId) const;
    /// The icon of the unit's bump combo; null when it has none.
    eng::Sprite* getUnitComboImg(int unitId) const;
    static eng::ParticleSystem* getFrameParticleByElement(Element element);
    static UnitSprite* getUnitSprite(int unitId);
    UnitSprite* getUnitSpriteByUserUnitId(int userUnitId) const;

    // Previews of an enhancement; the server decides the real outcome (UnitGrowth.cpp)

    int getGainedExp(int targetUserUnitId, const MaterialIds& materials) const;
    int getEnhancementCost(int targetUserUnitId, const MaterialIds& materials) const;
    int getReachedLevel(int userUnitId, int gainedExp) const;
    /// The experience needed to reach a level from the one below.
    int getExpNeeded(int rarity, int level) const;
    StatMap getReachedStats(int userUnitId, int level) const;
    StatMap getReachedBoostStats(int targetUserUnitId, const MaterialIds& materials) const;
    int getReachedLoot(int targetUserUnitId, const MaterialIds& materials) const;
    EnhancementOverload getActiveEnhancementOverload() const;

    // The player's units and collection (PlayerUnits.cpp)

    void loadUserMasterData(const eng::Value& data);
    void setUserUnits(const eng::Value& rows);
    void setUserUnitCollections(const eng::Value& rows);
    static UserUnit loadUserUnit(const eng::Value& row, const OwnershipData& owner = {});

    UserUnit getUserUnitById(int userUnitId) const;
    std::vector<UserUnit> getUserUnits() const { return userUnits_; }
    int getUserUnitsCount() const { return static_cast<int>(userUnits_.size()); }
    /// The first `count` units, and always the first one.
    std::vector<UserUnit> getRandomUserUnit(int count) const;
    /// True when the player has never owned the unit.
    bool isNewCollection(int unitId) const;
    /// A level-1 unit that nobody owns, for display.
    UserUnit getDummyUserUnitByUnitId(int unitId) const;
    /// Makes the player the owner of an owned unit; the empty record is left alone.
    static void setOwnerInfo(UserUnit& unit);
    /// Keeps one unit for each player in the list: replaces that of the same uid, or appends.
    static void updateUserUnits(std::vector<UserUnit>& units, const UserUnit& unit);

    // The orders of the unit lists. Ties go by catalogue position, then by user-unit id (UnitOrders.cpp)

    const UnitOrder compareElement;
    const UnitOrder compareHp;
    const UnitOrder compareAttack;
    const UnitOrder compareSpeed;
    const UnitOrder compareLoot;
    const UnitOrder compareAbility;
    const UnitOrder compareGroup;
    const UnitOrder compareTimeObtained;
    const UnitOrder compareRarity;
    const UnitOrder compareBumpCombo;

    // Squads (Squads.cpp)

    /// Does nothing while squads are held: call `clearSquads` first to replace them.
    void setSquads(const eng::Value& squads);
    void clearSquads() { squads_.clear(); }

    std::vector<Squad> getSquads() const { return squads_; }
    Squad getSquadByOrder(int order) const;
    bool getIsSquadEmpty(int order) const;
    int getTotalSquadHp(int order) const;
    /// The squad's summed attack for each of the five elements.
    std::map<Element, int> getElementAttackMap(int order) const;
    /// The members of every squad; a unit in two squads is listed twice.
    std::vector<int> getUserUnitsInUse() const;
    /// A member of the squad in use, with the player as its owner.
    UserUnit getMissionSquadUserUnit(int slot) const;
    /// True when the squad in use is full.
    bool validateMissoinSquad() const;

    // Requests. Each applies a successful answer and then calls back once (UnitRequests.cpp)

    /// Blocks for one exchange with the server.
    ManagerRequest::Status syncUserUnit();
    void syncUserUnit(ManagerRequest::StatusCallback onDone);
    void syncUserUnitCollection(ManagerRequest::StatusCallback onDone);
    void syncSquad(ManagerRequest::StatusCallback onDone);
    void postSquadUnit(int deckId, int deckOrder, int userUnitId, int userUnitOrder,
                       ManagerRequest::StatusCallback onDone);
    void deleteSquad(int deckId, ManagerRequest::StatusCallback onDone);
    void postUnitUpdateLockStatus(int userUnitId, bool locked, ManagerRequest::StatusCallback onDone);
    void postUnitResetNew(const std::vector<int>& userUnitIds, ManagerRequest::StatusCallback onDone);
    void postUnitDisposal(const std::vector<int>& userUnitIds, AnswerCallback onDone);
    /// Applies nothing: the caller applies the answer.
    void postUnitEnhancement(int targetUserUnitId, const std::vector<int>& materialUserUnitIds, bool tutorial,
                             AnswerCallback onDone);
    /// Applies nothing: the caller applies the answer.
    void postUnitMorph(int userUnitId, bool inSquad, AnswerCallback onDone);

private:
    /// What an order sorts by first, smallest first.
    using SortKey = long long (*)(const UserUnit&, const UnitInfo&);

    void setUnitInfo(const eng::Value& rows);
    void setBonusUnit(const eng::Value& rows);
    void setEnhancementCost(const eng::Value& rows);
    void setBaseExp(const eng::Value& rows);
    void setEnhancementStats(const eng::Value& rows);
    void setEnhancementOverload(const eng::Value& rows);
    void setLevelupExp(const eng::Value& rows);
    void setExpBonusRate(float rate) { growth_.expBonusRate = rate; }
    void setUnitEvolution(const eng::Value& rows);
    void setUnitEvolutionRequirement(const eng::Value& rows);
    void setUnitWeakSpot(const eng::Value& rows);
    void setUnitSpeedConfiguration(const eng::Value& rows);
    void setSkillComponentInfo(const eng::Value& rows);
    void setSkillInfo(const eng::Value& skills, const eng::Value& skillMap);

    int unitIdOf(int userUnitId) const;
    UnitOrder orderBy(SortKey key) const;
    formulas::GrowingUnit growingUnit(int userUnitId) const;
    formulas::Materials growingUnits(const MaterialIds& materials) const;
    std::vector<UserUnit> squadMembers(const Squad& squad) const;
    Squad squadInUse() const;
    void replaceSquads(const eng::Value& squads);
    void applyUnitList(const eng::Value& answer);
    void applyUnitsMember(const eng::Value& answer);

    std::vector<UnitInfo> unitInfos_;
    std::vector<SkillData> skills_;
    std::map<int, ComponentData> components_;
    formulas::GrowthTables growth_;
    std::vector<EnhancementOverload> overloads_;
    std::map<int, std::vector<UnitEvolutionRequirement>> requirementsByEvolutionId_;
    std::map<int, std::vector<UnitWeakSpot>> weakSpotsByUnitId_;
    std::map<LaunchType, UnitSpeedConfiguration> speedConfigurations_;

    std::vector<UserUnit> userUnits_;
    std::map<int, UserUnitCollection> collection_;
    std::vector<Squad> squads_;
};

UnitManager& unitManager();
