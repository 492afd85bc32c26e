#!/usr/bin/env bash
# popups.sh DRIVE OUT [LANGUAGE]: every popup and panel the game opens, each reached by taps from the island where it
# can be, in English or in the language given (es), where longer words show what gets clipped.
set -euo pipefail
usage="usage: tools/contact_sheets/popups.sh DRIVE OUT [LANGUAGE]"
case "${1:-}" in
  -h | --help)
    echo "Puts contact sheets of every popup and panel the game opens in OUT, in English or in LANGUAGE (es), where"
    echo "longer words show what gets clipped."
    echo "$usage"
    exit 0 ;;
esac
[[ ($# -eq 2 || $# -eq 3) && $1 != -* && $2 != -* && ${3:-} != -* ]] || { echo "$usage" >&2; exit 2; }
drive=$(readlink -f "$1") out=$2 language=${3:-en}
# montage comes with the authoring packages.
(
  cd "$(dirname "$(readlink -f "$0")")/../.."
  source tools/setup.sh
  install_packages authoring
)
plays=$(dirname "$(readlink -f "$0")")/../../tests/play
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# Name, start and the taps that open it; ";" parts lines. A game start is idle in the cabin with a few
# things owned, so that lists are not empty.
popups="menu|game|tap MenuButton
items|game|tap MenuButton;wait 0.6;tap ItemsEntry
item|game|tap MenuButton;wait 0.6;tap ItemsEntry;wait 0.6;tap PageA/Slots/Slot2
diary|game|tap MenuButton;wait 0.6;tap DiaryEntry
diary-entry|game|go-to 1 1380;until visible DiaryRUZ
checklist|game|tap ChecklistButton
daily-gift|game|tap MenuButton;wait 0.6;tap DailyRewardEntry
arcade|game|tap MenuButton;wait 0.6;tap ArcadeEntry
codes|game|tap MenuButton;wait 0.6;tap CodeEntry
odd-jobs|game|tap MenuButton;wait 0.6;tap OddJobsEntry
offerwall|game|tap OfferwallPin
reward|game|tap OfferwallPin;wait 0.5;tap Accept;wait 0.5;tap TakeOffer;tap CloseOffers;wait 0.6
settings|game|tap MenuButton;wait 0.6;tap SettingsEntry
language|game|tap MenuButton;wait 0.6;tap SettingsEntry;wait 0.6;tap LanguageEntry
help|game|tap MenuButton;wait 0.6;tap SettingsEntry;wait 0.6;tap HelpEntry
privacy|game|tap MenuButton;wait 0.6;tap SettingsEntry;wait 0.6;tap PrivacyEntry
data-sale|game|tap MenuButton;wait 0.6;tap SettingsEntry;wait 0.6;tap DataSaleEntry
rate|game|tap MenuButton;wait 0.6;tap SettingsEntry;wait 0.6;tap RateEntry
more-games|game|tap MenuButton;wait 0.6;tap SettingsEntry;wait 0.6;tap MoreGamesEntry
promo-code|game|tap MenuButton;wait 0.6;tap SettingsEntry;wait 0.6;tap PromoCodeEntry
map|game|tap MapButton
leave|game|key Escape
shop|game|go-to 2 2046;tap activity:2046
shop-confirm|game|go-to 2 2046;tap activity:2046;wait 1;tap Offer1;wait 0.3;tap Buy
hotel-shop|game|go-to 8 8051;tap activity:8051
double|game|set pref NEXT_DAILY_REWARD \"2030-03-13 09:00:00.0000000\";until tappable Shell_Notice;tap Shell_Notice;wait 1.5;tap activity:1001;wait 1;skip 4m;tap activity:1001
photo|game|tap CameraButton;wait 0.3;tap Shutter;wait 7.5;tap Print;tap Print;tap Print;tap Print;tap Print
saved-photo|game|tap CameraButton;wait 0.3;tap Shutter;wait 7.5;tap Print;tap Print;tap Print;tap Print;tap Print;wait 1;tap SharePhoto;until visible SavedPicture_Popup
narrator|game|go-to 2 2002;tap activity:2002;wait 1.5
dialogue|game|go-to 2 2300;tap activity:2300;wait 1.5
close-up|game|go-to 2 2440;tap activity:2440;wait 1.5
item-found|game|go-to 2 2430;tap activity:2430;talk;until visible ItemRUZ_Popup
cheats|game|include $plays/cheats/open_panel.play
consent|privacy|tap OpenConsent
age|privacy|tap OpenAge
tracking|privacy|tap OpenTracking
sale|privacy|tap OpenSale
promo|outreach|restart;wait 0.5;tap Advert;until visible Poster
other-games|outreach|restart;wait 0.5;tap More"

while IFS='|' read -r name start steps; do
  script=$work/$name.play
  {
    if [[ $start == game ]]; then
      echo "include $plays/after_tutorial.play"
      echo "set var Currency/Currency_0_Shells 1204"
      for item in 1_Duster 2_Teapot 3_Kite 4_Ukulele 5_Telescope 39_Sardine; do echo "set var Items/Items_$item 3"; done
    fi
    [[ $start == outreach ]] && echo "serve"
    tr ';' '\n' <<<"$steps"
    echo "wait 1"
    echo "shot $work/$name.png"
  } >"$script"
  case $start in game) scene=Game ;; privacy) scene=Privacy ;; outreach) scene=Outreach ;; esac
  if ! "$drive" --scene "$scene" --now "2030-03-12 13:00:00" --set device.id=tester --set device.language="$language" "$script" >"$work/$name.log" 2>&1; then
    echo "$name: not reached" >&2
    sed -n 1,3p "$work/$name.log" >&2
  fi
done <<<"$popups"

# Six to a sheet, in the order above, so that each is big enough to read.
mapfile -t shots < <(cut -d'|' -f1 <<<"$popups" | while read -r n; do [[ -f $work/$n.png ]] && echo "$work/$n.png"; done)
for ((i = 0; i < ${#shots[@]}; i += 6)); do
  montage -label '%t' "${shots[@]:i:6}" -tile 6x1 -geometry 360x640+4+4 -font Quicksand-Bold -pointsize 22 \
    -background '#f6e7c8' "$out/popups-$language-$((i / 6 + 1)).png"
done
