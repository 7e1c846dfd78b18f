#include <cstdio>

int main() {
    std::puts("Vellmark");
    return 0;
}
