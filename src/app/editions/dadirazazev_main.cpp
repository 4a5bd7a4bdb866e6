// Entry point of the dadirazazev edition (model code 11).
#include "app/application.h"

int main(int argc, char** argv)
{
    return RovovezEdition::Run(11, argc, argv);
}
