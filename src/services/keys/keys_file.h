// Warning: This script is generated automatically.
// Any manual modifications will be overwritten.

// clang-format off
#pragma once

#include "platform/setting_text.h"

// Declares compile-time texts in three structs that are all called KeysFile and are told apart by
// namespace: this global one, one in ReroRarededed and one in AttributionKeys. Each entry pairs an
// identifier with a text, and the identifier spells out the namespace, if there is one, and the
// member name, so entries with the same member name in two structs would still differ. The members
// are static constexpr, so they are read without an object, and several source files can include
// the header without clashing definitions.
struct KeysFile {
	static constexpr SettingText RateURL_IOS{"keys.RateURL_IOS", ""};
	static constexpr SettingText RateURL_Android{"keys.RateURL_Android", ""};
};

namespace ReroRarededed {
	// Inside this namespace a plain KeysFile means this struct, because it hides the global one.
	// Code elsewhere has to write ReroRarededed::KeysFile.
	struct KeysFile {
		static constexpr SettingText ProjectName{"keys.ReroRarededed.ProjectName", "Zukiholm"};
		static constexpr SettingText DefaultShareText{"keys.ReroRarededed.DefaultShareText", "#Zukiholm @Quenlow"};
		// On each platform the Normal and the Coppa entry hold the same text, so choosing between
		// them changes only the identifier. Choosing the platform changes the text.
		static constexpr SettingText Mediation_IOSNormal{"keys.ReroRarededed.Mediation_IOSNormal", "0000000a"};
		static constexpr SettingText Mediation_AndroidNormal{"keys.ReroRarededed.Mediation_AndroidNormal", "0000000b"};
		static constexpr SettingText Mediation_IOSCoppa{"keys.ReroRarededed.Mediation_IOSCoppa", "0000000a"};
		static constexpr SettingText Mediation_AndroidCoppa{"keys.ReroRarededed.Mediation_AndroidCoppa", "0000000b"};
		// The iOS and the Android text are alike up to the tilde and differ only in the last
		// digit, so a swapped pair is easy to overlook.
		static constexpr SettingText NetworkC_IOS{"keys.ReroRarededed.NetworkC_IOS", "networkc-id0000000000000000~0000000001"};
		static constexpr SettingText NetworkC_Android{"keys.ReroRarededed.NetworkC_Android", "networkc-id0000000000000000~0000000002"};
		static constexpr SettingText Project_ID{"keys.ReroRarededed.Project_ID", "00000000-0000-4000-8000-000000000000"};
		static constexpr SettingText NetworkA_SDK_Key{"keys.ReroRarededed.NetworkA_SDK_Key", "placeholder_00000000000000000000000000000000000000000000000000000000000000000000000000"};
	};
}

namespace AttributionKeys {
	// Entries come in pairs, one for each platform, whose texts differ only in the last letter:
	// "a" for Android and "i" for iOS, as in "item0a" and "item0i".
	struct KeysFile {
		static constexpr SettingText Token_Android{"keys.AttributionKeys.Token_Android", "zukiholm000a"};
		static constexpr SettingText Token_IOS{"keys.AttributionKeys.Token_IOS", "zukiholm000i"};
		static constexpr SettingText ItemPurchase_Android{"keys.AttributionKeys.ItemPurchase_Android", "item0a"};
		static constexpr SettingText ItemPurchase_IOS{"keys.AttributionKeys.ItemPurchase_IOS", "item0i"};
		static constexpr SettingText AdPlacement_Android{"keys.AttributionKeys.AdPlacement_Android", "plac0a"};
		static constexpr SettingText AdPlacement_IOS{"keys.AttributionKeys.AdPlacement_IOS", "plac0i"};
		static constexpr SettingText Level_Android{"keys.AttributionKeys.Level_Android", "levl0a"};
		static constexpr SettingText Level_IOS{"keys.AttributionKeys.Level_IOS", "levl0i"};
		static constexpr SettingText Offerwall_AD_Android{"keys.AttributionKeys.Offerwall_AD_Android", "wall0a"};
		static constexpr SettingText Offerwall_AD_IOS{"keys.AttributionKeys.Offerwall_AD_IOS", "wall0i"};
		static constexpr SettingText Rewarded_AD_Android{"keys.AttributionKeys.Rewarded_AD_Android", "rwrd0a"};
		static constexpr SettingText Rewarded_AD_IOS{"keys.AttributionKeys.Rewarded_AD_IOS", "rwrd0i"};
		static constexpr SettingText FTUE_Android{"keys.AttributionKeys.FTUE_Android", "ftue0a"};
		static constexpr SettingText FTUE_IOS{"keys.AttributionKeys.FTUE_IOS", "ftue0i"};
		static constexpr SettingText Tutorial_Completed_Android{"keys.AttributionKeys.Tutorial_Completed_Android", "tuto0a"};
		static constexpr SettingText Tutorial_Completed_IOS{"keys.AttributionKeys.Tutorial_Completed_IOS", "tuto0i"};
		static constexpr SettingText Interstitial_Android{"keys.AttributionKeys.Interstitial_Android", "intr0a"};
		static constexpr SettingText Interstitial_IOS{"keys.AttributionKeys.Interstitial_IOS", "intr0i"};
		static constexpr SettingText Ad_Revenue_Android{"keys.AttributionKeys.Ad_Revenue_Android", "revn0a"};
		static constexpr SettingText Ad_Revenue_IOS{"keys.AttributionKeys.Ad_Revenue_IOS", "revn0i"};
	};
}
