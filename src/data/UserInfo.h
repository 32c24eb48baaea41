#pragma once
#include <string>

namespace pantrova {

// The player's identity as the profile screen shows it.
struct UserInfo {
    std::string id = "1";
    std::string nickname;
    std::string avatar = "0";
    std::string frame = "0";
    std::string email;

    template <class V>
    void Visit(V& v) {
        v("id", id);
        v("nickname", nickname);
        v("avatar", avatar);
        v("frame", frame);
        v("email", email);
    }
};

}  // namespace pantrova
