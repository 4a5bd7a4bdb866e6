// Entry point of the rovovez edition (model code 10).
#include "app/application.h"

int main(int argc, char** argv)
{
    return RovovezEdition::Run(10, argc, argv);
}
