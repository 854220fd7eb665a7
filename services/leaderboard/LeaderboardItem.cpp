/*
 * Fills one leaderboard row from its data and animates it into place. LoadData sets the texts, the
 * place and the colours, then passes the same row to LoadMetaData for avatar, frame and flag. Both
 * set shown and hidden states explicitly, so a row can be filled again without keeping its former
 * look. For the entrance, ResetBeforeAppear puts the container in its starting pose and
 * RunEffectAppear moves it to rest.
 */
#include "services/leaderboard/LeaderboardItem.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Anim.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/utils/StringUtility.h"
#include "template/records/config/AvatarImageSO.h"
#include "template/records/config/FrameImageSO.h"
#include "template/records/stored/ProfileMgr.h"
#include "template/records/stored/UserDataMgr.h"

namespace {

// Where the code point after `count` code points starts (the text's end when it has fewer).
size_t CodePointEnd(const std::string& text, size_t count) {
    size_t i = 0;
    for (size_t seen = 0; i < text.size() && seen < count; ++seen) {
        // Steps over the lead byte, then over the UTF-8 continuation bytes (binary 10xxxxxx), so a
        // cut never splits a character.
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

// Counts the bytes that are not UTF-8 continuation bytes, one for each character, so accented
// names are not measured as longer than they look.
size_t CodePoints(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

std::string LeaderboardItem::ShownName(const std::string& playerName) {
    // Without a '#', find returns npos and substr keeps the whole name. For example
    // "player_number1#77" becomes "player_number1", which has 14 characters and is shown as
    // "player_numb..."; a name of 13 is shown whole.
    std::string name = playerName.substr(0, playerName.find('#'));
    if (CodePoints(name) > static_cast<size_t>(MAX_NAME_LENGTH))
        name = name.substr(0, CodePointEnd(name, 11)) + "...";
    return name;
}

std::string LeaderboardItem::ShownId(const std::string& playerId) {
    return "ID:" + playerId.substr(0, CodePointEnd(playerId, 10));
}

void LeaderboardItem::LoadData(const LeaderboardItemData& row, LeaderboadType) {
    data = row;
    // Ranks count from 0: rank 0 shows the badge img_rank1 and hides the number, while rank 3
    // hides the badge and shows "4".
    const bool top = row.rank < 3;
    if (Engine::Image* badge = rankImage.Get()) {
        badge->gameObject()->SetActive(top);
        if (top) badge->sprite = Engine::Sprite::Load(Engine::Format("Sprites/img_rank{0}", row.rank + 1));
    }
    if (Engine::Label* rank = rankText.Get()) {
        rank->gameObject()->SetActive(row.rank > 2);
        rank->SetText(std::to_string(row.rank + 1));
    }
    if (Engine::Label* name = nameText.Get()) name->SetText(ShownName(row.playerName));
    if (Engine::Label* id = idText.Get()) id->SetText(ShownId(row.playerId));
    if (Engine::Label* score = scoreText.Get())
        score->SetText(StringUtility::StandardNumber(static_cast<std::int64_t>(row.score)));

    const std::optional<std::string>& me = UserDataMgr::Instance()->GetUserData().UserID;
    // An empty row id never counts as the player's own, even if the stored user id is empty too.
    const bool mine = me && !row.playerId.empty() && *me == row.playerId;
    if (Engine::Image* bg = bgItem.Get()) bg->sprite = mine ? myItemBg : normalBg;
    if (Engine::Label* name = nameText.Get()) name->color = mine ? myNameColor : nameColor;
    if (Engine::Label* id = idText.Get()) id->color = mine ? myIdColor : idColor;
    if (Engine::Label* score = scoreText.Get()) score->color = mine ? Engine::Color::White() : scoreColor;
    LoadMetaData(row);
}

void LeaderboardItem::LoadMetaData(const LeaderboardItemData& row) {
    ProfileMgr* profile = ProfileMgr::Instance();
    // Weekly rows carry no metadata: their ids are 0, which no table holds.
    if (Engine::Image* avatar = avatarImage.Get()) {
        std::shared_ptr<Engine::Sprite> sprite;
        if (row.avatarId > 0 && profile->avatarImageSO)
            sprite = profile->avatarImageSO->GetAvatarSprite(row.avatarId);
        // The avatar always falls back to a placeholder, whereas a missing frame or flag hides its
        // object.
        avatar->sprite = sprite ? sprite : noAvatar;
    }
    if (Engine::Image* frame = frameImage.Get()) {
        std::shared_ptr<Engine::Sprite> sprite;
        if (row.frameId > 0 && profile->frameImageSO)
            sprite = profile->frameImageSO->GetFrameSprite(row.frameId);
        frame->sprite = sprite;
        frame->gameObject()->SetActive(sprite != nullptr);
    }
    if (Engine::Image* flag = countryImage.Get()) {
        std::shared_ptr<Engine::Sprite> sprite;
        // An empty country leaves no flag, but a code without an image of its own gets the
        // fallback flag.
        if (!row.country.empty()) {
            sprite = profile->GetCountryImage(row.country);
            if (!sprite) sprite = Engine::Sprite::Load(ProfileMgr::FALLBACK_FLAG);
        }
        flag->sprite = sprite;
        flag->gameObject()->SetActive(sprite != nullptr);
    }
}

// Call this before RunEffectAppear: it sets the container one row height (153) off its resting
// place at scale zero, which gives the animation its distance to cover.
void LeaderboardItem::ResetBeforeAppear() {
    if (Engine::Transform* c = container.Get()) {
        c->SetLocalPosition({0, ROW_HEIGHT, 0});
        c->SetLocalScale(Engine::Vector3::Zero());
    }
}

void LeaderboardItem::RunEffectAppear(float delay) {
    Engine::Transform* c = container.Get();
    if (!c) return;
    // Drops animations still running on the container, so an older one cannot pull against the new
    // move and scale. Both new ones share delay, length and easing and so end together at y 0 and
    // full size.
    Engine::Anim::Cancel(c->gameObject());
    Engine::Anim::MoveLocalY(c->gameObject(), 0, 0.25f).SetDelay(delay).SetEase(Engine::Ease::OutQuad);
    Engine::Anim::Scale(c->gameObject(), Engine::Vector3::One(), 0.25f)
        .SetDelay(delay)
        .SetEase(Engine::Ease::OutQuad);
}
