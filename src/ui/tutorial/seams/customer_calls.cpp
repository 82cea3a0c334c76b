#include "ui/tutorial/seams/customer_calls.h"

#include <spdlog/spdlog.h>

namespace tutorial_customers {

// The customers' object template is not in the build yet: the opening goes on without its first customer.
bool MakeFirstCustomer(engine::Object&, const TaskID& task, const std::vector<engine::Handle<engine::Object>>&,
                       const std::vector<engine::Handle<engine::Object>>&,
                       const std::vector<engine::Handle<engine::Object>>&) {
    spdlog::warn("* * * no walk-in customer can be made yet for order {},{}", task.batchID, task.taskID);
    return false;
}

}  // namespace tutorial_customers
