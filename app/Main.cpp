#include <cstdio>

int main() {
    std::printf("pantrova\n");
    return 0;
}
