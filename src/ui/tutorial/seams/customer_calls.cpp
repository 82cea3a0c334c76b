/*
 * Lets the tutorial make a walk-in customer for a task and find one under a parent, without
 * handling the customer class itself.
 */
#include "ui/tutorial/seams/customer_calls.h"

#include "town/customers/walk_in_customer.h"
#include "town/customers/walk_in_places.h"

namespace tutorial_customers {

bool MakeFirstCustomer(engine::Object& parent, const TaskID& task,
                       const std::vector<engine::Handle<engine::Object>>& walkInStartPos,
                       const std::vector<engine::Handle<engine::Object>>& walkInEndPos,
                       const std::vector<engine::Handle<engine::Object>>& walkInParent) {
    WalkInCustomer* customer = WalkInCustomer::Make(parent);
    if (!customer) return false;
    // Walk is reached only when Initialize has accepted the task and the places.
    if (!customer->Initialize(task.batchID, task.taskID, WalkInPlaces{walkInStartPos, walkInEndPos, walkInParent}, "",
                              -1, ""))
        return false;
    customer->Walk();
    return true;
}

engine::Object* CustomerUnder(const engine::Object& parent) {
    WalkInCustomer* customer = parent.GetInChildren<WalkInCustomer>();
    // An object waiting to be destroyed can still be found in the tree, so it is answered as no
    // customer.
    return customer && !customer->object().DestroyPending() ? &customer->object() : nullptr;
}

}  // namespace tutorial_customers
