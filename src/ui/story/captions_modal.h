#pragma once
// One story scene as a dialogue. The scene's characters slide out from the middle, the speaker's picture changes
// to the line's expression, and a speech bubble on the speaker's side shows the speaker's name and types the line
// letter by letter; each tap shows the whole line, or the next one, and after the last line the modal closes.
// Opened only through ModalMonitor::OpenCaptionsModal, which shows each scene once. It does not hear the back key,
// and it holds the portraits' atlas only while it is shown.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "config/captions_config.h"
#include "core/modals/base_modal.h"
#include "engine/core/routine.h"
#include "engine/render/sprite_ref.h"
#include "engine/tween/sequence.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

class UserData;

class CaptionsModal : public BaseModal {
public:
    static constexpr std::string_view kPortraitsFolder = "Sprites/Characters/";
    static constexpr std::string_view kIdle = "Idle";
    static constexpr std::string_view kMergeTwo = "MergeTwo";  // its close is logged
    static constexpr float kBubbleFrom = 0.4f;                 // of the bubble's rest scale
    static constexpr float kMoveSeconds = 0.3f;
    static constexpr float kFirstLineAfter = 0.3f;
    static constexpr float kShowDimSeconds = 0.2f;
    static constexpr float kHideSeconds = 0.3f;

    // Set on the template: one character image per place (each image's parent is the place's frame, which
    // moves), one glow per place, the bubble's two pictures, the bubble group and its parts.
    std::vector<engine::Handle<engine::UiImage>> characters;
    std::vector<engine::Handle<engine::Object>> charGlow;
    engine::SpriteRef captionBGLeft;
    engine::SpriteRef captionBGRight;
    engine::Handle<engine::CanvasGroup> captionGroup;
    engine::Handle<engine::UiImage> captionBg;
    engine::Handle<engine::Label> dialog;
    engine::Handle<engine::Label> charNameTxt;
    engine::Handle<engine::Transform> header;
    glm::vec2 headerLeft{0.0f};
    glm::vec2 headerRight{0.0f};
    float captionSpeed = 40.0f;  // letters a second

    // Set at run time.
    std::vector<glm::vec3> initialPositions;  // each frame's anchored position at creation
    std::string sceneName;
    std::int32_t captionIndex = -1;  // the line shown; -1 before the first
    std::int32_t currCharPos = -1;   // the place of the speaker; -1 before the first
    bool typing = false;
    bool showNext = false;
    bool finish = false;
    glm::vec3 captionBGScale{1.0f};
    std::shared_ptr<const CaptionsConfig> captionsConfig;
    UserData* user = nullptr;

    // Marks the scene shown, brings its characters in and, a moment later, starts its first line.
    void Initialize(const std::string& scene);
    void ShowNextCaption();
    // Bound to the modal's next control: the whole line while it types, else the next line, else the close.
    void OnClickNext(bool playClickSound);

    void Show() override;
    void Hide() override;

protected:
    void Awake() override;

private:
    const SceneCaption* Scene() const;
    // Puts the bubble on the speaker's side, keeping it where it stands on the screen, and lights the speaker.
    void PlaceBubble(std::int32_t place, const std::string& speaker);
    engine::Routine Type(std::string text);
    void SetPicture(std::int32_t place, const std::string& character, const std::string& expression);

    engine::Sequence change_;
};
