#include "core/modals/float_message_modal.h"
#include "core/modals/modal_templates.h"
#include "core/theme/palette.h"
#include "core/theme/theme.h"
#include "core/ui/scale_adjuster.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace {
constexpr engine::Padding kPillPadding{32.0f, 32.0f, 11.0f, 17.0f};  // the lip below takes a few pixels
constexpr glm::vec2 kLeastText{120.0f, 32.0f};                       // a short text still gets a pill of a fair size
}  // namespace

engine::Object& FloatMessageModalTemplate(engine::World& world) {
    engine::Object& root = theme::Root(world, "FloatMessage");
    engine::CanvasGroup& group = root.Add<engine::CanvasGroup>();
    group.blocksRaycasts = false;  // touches go through to whatever is under the toast
    group.interactable = false;

    // The container rises and grows; the part under it shrinks on narrow screens.
    engine::Object& container = theme::Place(root, "Container", {});
    engine::Object& fit = theme::Place(container, "Fit", {});
    fit.Add<ScaleAdjuster>();

    engine::Object& pill = theme::Place(fit, "Pill", {});
    engine::LayoutGroup& row = pill.Add<engine::LayoutGroup>();
    row.axis = engine::LayoutGroup::Axis::Horizontal;
    row.padding = kPillPadding;
    row.childAlignment = {0.5f, 0.5f};
    row.controlChildWidth = true;
    row.controlChildHeight = true;
    engine::ContentSizeFitter& fitter = pill.Add<engine::ContentSizeFitter>();
    fitter.fitWidth = true;
    fitter.fitHeight = true;

    engine::Object& backdrop = theme::Fill(pill, "Backdrop");
    backdrop.Add<engine::LayoutElement>().ignoreLayout = true;
    theme::NoticeBackdrop(backdrop);
    engine::Label& text = theme::Text(pill, "Message", theme::TextRole::Toast, {kLeastText});
    text.style.color = theme::palette::kOutline;  // ink on the cream, as every sentence on a panel
    text.object().Add<engine::LayoutElement>().minSize = kLeastText;

    FloatMessageModal& modal = root.Add<FloatMessageModal>();
    modal.modalType = ModalType::NonBlocking;
    modal.stubborn = false;
    modal.container = &container.transform();
    modal.message = &text;
    return root;
}
