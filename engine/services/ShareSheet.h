#pragma once
// The platform's share sheet: hands a message, and optionally a file, to the system's
// send action. The desktop stand-in sends nothing: it logs what it would send, one line
//   share: ACTION_SEND image/* subject "..." title "..." text "..." stream <path|none>
// and counts the requests.
//
//   engine::ShareSheet::Share({.subject = "My game", .title = "My game", .text = "Hi",
//                              .stream = "/data/gameshot.png"});
#include <string>

namespace engine {

struct ShareRequest {
    std::string action = "ACTION_SEND";
    // The kind of what is sent (a MIME type).
    std::string type = "image/*";
    std::string subject, title, text;
    // The file handed over; empty sends the text alone.
    std::string stream;
};

namespace ShareSheet {
void Share(const ShareRequest& request);
// Requests handed over in this process.
int SharedCount();
}  // namespace ShareSheet

}  // namespace engine
