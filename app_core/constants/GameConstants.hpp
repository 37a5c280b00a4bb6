/*
 * Groups the game's fixed values by area in nested structs that hold no changing state. Most are
 * compile-time constants, while the full room profile path is put together at run time. Some
 * values come in zero-based and one-based pairs written out by hand, so both halves must be
 * changed together.
 */
#pragma once

#include <string>

#include "app_core/display/RgbaColor.hpp"

namespace Constants {

// The game's named constants. Addresses of content assets are those of our content folder.
struct GameConstants {
  static constexpr const char* GameName = "Vantorel";
  static constexpr const char* LocalNotificationChannel = "BrannicGames";

  struct Conversion {
    static constexpr int ZeroToOneBasedNumber = 1;
    // Scales without clamping or rounding: 0.25 gives 25, and 1.5 gives 150.
    static constexpr float DecimalToPercentage(float value) { return value * 100.0f; }
  };

  struct Colors {
    static constexpr Vantorel::RgbaColor InvalidValueColor = Vantorel::RgbaColor::FromBytes(239, 75, 73, 255);
    static constexpr Vantorel::RgbaColor NormalValueColor = Vantorel::RgbaColor::FromBytes(255, 255, 255, 255);
    static constexpr Vantorel::RgbaColor ValidValueColor = Vantorel::RgbaColor::FromBytes(109, 239, 109, 255);
  };

  struct Audio {
    static constexpr const char* BGMSoundGroup = "BGM";
    static constexpr const char* SFXSoundGroup = "SFX";
  };

  // Levels and ranks are held zero-based, and the OneBased names give the same bounds counted from
  // one: ranks 0 to 9 are 1 to 10. Nothing ties the halves of a pair together, so raising MaxRank
  // alone would leave MaxRankOneBased behind.
  struct Cards {
    static constexpr const char* RoomProfileConfigSOLabelKey = "RoomProfileConfigs";
    static constexpr const char* UnitCardConfigSOLabelKey = "UnitCardConfigs";
    static constexpr int DefaultLevel = 0;
    static constexpr int MinLevel = 0;
    static constexpr int MinLevelOneBased = 1;
    static constexpr int DefaultRank = 0;
    static constexpr int MinRank = 0;
    static constexpr int MinRankOneBased = 1;
    static constexpr int MaxRank = 9;
    static constexpr int MaxRankOneBased = 10;
    static constexpr int InitialRankRareCard = 1;
    static constexpr float DefaultEnemyPower = 1.0f;
    static constexpr float GlobalAttackModifier = 75.0f;
    static constexpr float GlobalDamageReductionCeil = 0.9f;
    static constexpr float GlobalEnemyDamageModifier = 2.5f;
    static constexpr float GlobalAverageEnemyDamage = 75.0f;
    static constexpr float GlobalAverageAttackSpeed = 0.75f;
  };

  // Four tiers, 0 to 3 counted from zero and 1 to 4 counted from one; the two ranges must keep the
  // same length.
  struct Units {
    static constexpr int MinMergeTier = 0;
    static constexpr int MinMergeTierOneBased = 1;
    static constexpr int MaxMergeTier = 3;
    static constexpr int MaxMergeTierOneBased = 4;
  };

  struct Gameplay {
    // Filled with 5 and 2 this reads Size5-Profile2-RoomProfileConfig. The result must match the
    // asset's name in the content, so a change here needs the assets renamed too.
    static constexpr const char* RoomProfileAssetNameFormat = "Size{0:0}-Profile{1}-RoomProfileConfig";
    // Where room profiles sit in the content, and the extension of content assets.
    static constexpr const char* RoomProfileAssetFolder = "RoomProfiles/";
    // The dot is part of the value, so callers append it directly to a name.
    static constexpr const char* ContentAssetExtension = ".json";
    // The result is still a format with both placeholders open. The folder already ends in a
    // slash, so no separator is added. The first operand is turned into a std::string because two
    // C strings cannot be joined with a plus sign.
    static std::string RoomProfileAssetFullPathFormat() {
      return std::string(RoomProfileAssetFolder) + RoomProfileAssetNameFormat + ContentAssetExtension;
    }
    // The two parts are joined with no space between them: 10 and s give 10s.
    static constexpr const char* TimedAttributeEffectLabel = "{0}{1}";
    static constexpr int PlayerDeckCardQuantity = 5;
    static constexpr int EnemyDeckMinimumCardQuantity = 2;
    // Equal to PlayerDeckCardQuantity but not derived from it, so changing one does not change the
    // other.
    static constexpr int EnemyDeckMaximumCardQuantity = 5;
    // Above zero, so a duration held to this minimum can still be used as a divisor.
    static constexpr float AnimationMinDuration = 0.01f;
    static constexpr float AttributeMinValue = 0.01f;
    static constexpr float UnitAttributeMinModifier = 0.1f;
    static constexpr float UnitAttributeMaxModifier = 50.0f;
    static constexpr float DefaultHitCheckRadius = 0.5f;
    static constexpr float ArmorFactorModifier = 2.5f;
    static constexpr float ArmorMaxReduction = 0.9f;
    static constexpr int DefaultCollisionTargetsLimit = 100;
    static constexpr int SummonStepCardQuantity = 3;
    // DefaultSecondsTick is computed from this value, so a new tick length is set here only.
    static constexpr int DefaultMillisecondsTick = 10;
    // A single-precision product, 0.010000001.
    static constexpr float DefaultSecondsTick = DefaultMillisecondsTick * 0.001f;
    static constexpr float QATool_ImpressiveDamageValue = 9999999.0f;
  };

  struct Localization {
    static constexpr const char* GeneralTable = "General";
  };

  struct Distance {
    static constexpr float MinorDistanceDefinition = 0.01f;
  };

  struct AIParams {
    static constexpr const char* UnitComponentKey = "BoardUnit";
    static constexpr const char* UnitAI = "AI";
  };

  struct Chapter {
    static constexpr const char* ChapterProgressionOrderConfigKey = "ChapterProgressionOrderConfig";
  };

  struct Stage {
    static constexpr const char* StageConfigSOLabelKey = "StageConfigs";
    static constexpr const char* FtueStageConfigSoKey = "stages/FTUEStageConfig";
  };

  struct Entity {
    static constexpr const char* AbilityEntityTemplateKey = "templates/AbilityEntity";
    static constexpr const char* BoardUnitEntityTemplateKey = "templates/BoardUnit";
  };

  struct Gacha {
    static constexpr const char* PityCountersConfigKey = "Gacha/PityCountersConfig";
    static constexpr const char* GachaRemoteConfig = "GachaRemoteConfig";
  };

  struct Credits {
    // In .NET number format notation this means grouped thousands and no decimals: 12345 reads
    // 12,345 where the separator is a comma.
    static constexpr const char* DefaultCreditValueToStringFormat = "N0";
    static constexpr const char* CardProgressionPlacement = "Card Upgrade";
  };

  struct HubFeedbacks {
    static constexpr const char* SagaMapPendingFeedback = "SagaMapPendingFeedback";
  };

  struct FTUE {
    static constexpr const char* FTUEStageId = "FTUEStage";
    static constexpr const char* FTUECompletedKey = "FTUECompleted";
  };

  struct QATool {
    static constexpr const char* UnitCardTestConfigKey = "qa/UnitCardTestConfig";
  };
};

}  // namespace Constants
