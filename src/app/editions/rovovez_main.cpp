// Entry point of the rovovez edition (model code 10).
#include "app/application.h"
#include "core/model_code.h"

int main(int argc, char** argv)
{
    return RovovezEdition::Run(ModelCode::Rovovez, argc, argv);
}
