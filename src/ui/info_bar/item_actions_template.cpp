/*
 * Builds the sell, undo and collect buttons at one shared place and binds them, with the info
 * button passed in, to the view's actions. The bar and the tab both call it, so it works on the
 * base view and knows neither. The callbacks hold a handle to the view and do nothing once it is
 * gone.
 */
#include "engine/core/handle.h"
#include "ui/info_bar/info_bar_templates.h"
#include "ui/info_bar/item_info_view.h"

void BuildItemActions(ItemInfoView& view, engine::Object& parent, const ItemActionLayout& layout,
                      const char* collectText, ButtonScale& info) {
    const auto action = [&](const char* name, theme::ButtonColor color, const char* icon, const char* text) {
        return ui_parts::IconTextButton(parent, name, color, layout.button, layout.face, icon, text);
    };
    theme::ThemedButton sell = action("Sell", theme::ButtonColor::Green, "ui/icons/coin", "0");
    theme::ThemedButton undo = action("Undo", theme::ButtonColor::Gold, "ui/icons/undo", "Undo");
    theme::ThemedButton collect = action("Collect", theme::ButtonColor::Green, "ui/icons/check", collectText);
    view.sellButton = &sell.object;
    // Relies on the button having a child named Text that holds its label.
    view.txtSellAmount = sell.object.Find("Text")->Get<engine::Label>();
    view.undoButton = &undo.object;
    view.collectButton = &collect.object;
    // Undo and collect start hidden because they share the sell button's place.
    undo.object.SetActive(false);
    collect.object.SetActive(false);

    const engine::Handle<ItemInfoView> handle = &view;
    info.onClick.push_back([handle] {
        if (ItemInfoView* v = handle.Get()) v->ShowItemModal();
    });
    // Called without an argument, so confirmed is false and a producer leads to the question
    // first.
    sell.press.onClick.push_back([handle] {
        if (ItemInfoView* v = handle.Get()) v->OnSellClick();
    });
    undo.press.onClick.push_back([handle] {
        if (ItemInfoView* v = handle.Get()) v->OnClickUndoSell();
    });
    collect.press.onClick.push_back([handle] {
        if (ItemInfoView* v = handle.Get()) v->OnClickCollect();
    });
}

ButtonScale& InfoButton(engine::Object& parent, const theme::Box& box, float iconSize) {
    engine::Object& info = theme::Place(parent, "Info", box);
    ui_parts::Picture(theme::Place(info, "Icon", {glm::vec2(iconSize)}), "ui/icons/info");
    // The transparent image makes the whole box a touch area, larger than the icon in it.
    info.Add<engine::UiImage>().color = glm::vec4(0.0f);
    return info.Add<ButtonScale>();
}
